// A second, simpler timer with a chainable set-up. Its node lasts as long as the run, which also makes it the host of
// delayed calls that must outlive whoever asked for them.
//
//   Dovecrest::Game::Timer::S().DoWait(1).SetIsRepeat(true).BindTarget(&GetNode(), true).OnComplete({this,
//   &Lamp::Blink});
#pragma once

#include <memory>
#include <vector>

#include "core/singleton/TTetherSingleton.h"

namespace Dovecrest::Game {

// Keep one as a Ref: it reads as null once the entry has ended.
class TimerTween : public Tovane::Object {
 public:
  TimerTween& OnComplete(Tovane::Action action) { return With(onComplete, std::move(action)); }
  TimerTween& OnUpdate(Tovane::Action action) { return With(onUpdate, std::move(action)); }
  TimerTween& RealTime(bool real) { return With(realTime, real); }
  TimerTween& SetIsRepeat(bool repeat) { return With(isRepeat, repeat); }

  // The entry ends with the node and, if asked, as soon as the node is inactive.
  TimerTween& BindTarget(Tovane::Node* node, bool endsWhenInactive) {
    target = node;
    return With(isDisableUse, endsWhenInactive);
  }

  int64_t id = 0;
  float delayTime = 0;
  float curTime = 0;  // What is left of this round.
  Tovane::Ref<Tovane::Node> target;
  bool isDisableUse = false;
  bool isRepeat = false;
  Tovane::Action onUpdate, onComplete;
  bool realTime = false;

 private:
  template <class T>
  TimerTween& With(T& setting, T value) {
    setting = std::move(value);
    return *this;
  }
};

class Timer : public Tovane::TTetherSingleton<Timer> {
 public:
  TimerTween& DoWait(float seconds);
  void Stop(const TimerTween* tween);
  void StopAll();

  void OnFrame() override;

 private:
  // False once the entry is over.
  static bool Advance(TimerTween& tween);

  std::vector<std::shared_ptr<TimerTween>> m_TimerTweenList;
  int64_t m_CurId = 1;
};

}  // namespace Dovecrest::Game
