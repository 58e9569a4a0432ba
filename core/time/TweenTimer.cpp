#include "core/time/TweenTimer.h"

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Dovecrest::Game {

using namespace Tovane;

TimerTween& Timer::DoWait(float seconds) {
  TimerTween& tween = *m_TimerTweenList.emplace_back(std::make_shared<TimerTween>());
  tween.id = m_CurId++;
  tween.delayTime = tween.curTime = seconds;
  tween.target = &GetNode();
  return tween;
}

void Timer::Stop(const TimerTween* tween) {
  const auto entry = std::ranges::find_if(m_TimerTweenList, [tween](const auto& each) { return each.get() == tween; });
  if (entry != m_TimerTweenList.end()) Scene::Current().DeleteLater(std::move(*entry));
}

void Timer::StopAll() {
  for (auto& tween : m_TimerTweenList) Scene::Current().DeleteLater(std::move(tween));
  m_CurId = 1;
}

// A stopped entry leaves a gap until the next pass, so that an action may stop and start entries.
void Timer::OnFrame() {
  std::erase(m_TimerTweenList, nullptr);
  for (size_t i = 0; i < m_TimerTweenList.size(); ++i) {
    TimerTween* tween = m_TimerTweenList[i].get();
    if (tween && !Advance(*tween)) Stop(tween);
  }
  // One that is told of every frame needs them all; the others, only their end.
  for (const auto& tween : m_TimerTweenList) {
    if (!tween) continue;
    if (tween->onUpdate) {
      Scene::Current().WantFrame();
    } else {
      Scene::Current().WantFrameAfter(tween->curTime, tween->realTime);
    }
  }
}

bool Timer::Advance(TimerTween& tween) {
  if (!tween.target || tween.target->IsDestroyed()) return false;
  if (tween.isDisableUse && !tween.target->IsActive()) return false;

  tween.curTime -= tween.realTime ? Clock::RealDelta() : Clock::GameDelta();
  if (tween.curTime > 0) {
    Guarded(tween.onUpdate);
    return true;
  }
  Guarded(tween.onComplete);
  tween.curTime = tween.delayTime;
  return tween.isRepeat;
}

}  // namespace Dovecrest::Game
