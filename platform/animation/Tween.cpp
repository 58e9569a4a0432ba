/*
 * Runs functions of a progress over time, alone or as the steps of a sequence. The runner owns the
 * states, while a Tween is a weak handle whose setters do nothing once its state is gone. Each
 * frame the runner adds to the elapsed time and calls Seek, which works out loop and progress for
 * Show; Show calls the function and then seeks the steps at the sequence's own time. A tween that
 * becomes a step leaves the runner, and from then on its sequence owns and drives it.
 */
#include "platform/animation/Tween.h"

#include <ranges>

#include "platform/base/Reversed.h"
#include "platform/scene/Changes.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {

struct TweenState {
  // Frame lengths do not add up exactly, and six frames must finish a tween of 0.1 s.
  static constexpr double kSlack = 1e-4;

  struct Step {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Object> target;
  const Node* node = nullptr;  // The target, if it is a node.
  std::function<Tweens::Show()> begin;
  Tweens::Show show;
  std::vector<Step> steps;
  Action onUpdate, onComplete;

  Easing easing;
  double delay = 0, duration = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;

  double elapsed = 0;
  double shownTime = 0;  // Within the loop.
  int shownLoop = 0;
  bool started = false, finished = false, killed = false, isStep = false;

  // The node pointer is raw, so it may be followed only after the target has proved to be there.
  bool Alive() const { return !killed && target && !(node && node->IsDestroyed()); }
  double Length() const { return delay + duration * std::max(loops, 1); }

  // `time` includes the delay.
  void Seek(double time) {
    if (!Alive() || (!started && time + kSlack < delay)) return;
    // A rewind clears started but keeps show, so a step that is played again uses its first start
    // value and does not read the node anew.
    if (!std::exchange(started, true) && begin && !show) show = begin();

    const bool atEnd = loops != Tween::kForever && time + kSlack >= Length();
    // A sequence goes on seeking its steps after they end; this keeps their callbacks from running
    // again.
    if (atEnd && finished) return;
    finished = atEnd;
    const double played = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
    // With a delay of 0.5, a duration of 2 and 3 loops, time 3.5 gives 1.5 played: loop 1 at
    // progress 0.5. At the end the division would give loop 3 at progress 0, so the last loop is
    // set by hand.
    const int loop = atEnd ? loops - 1 : static_cast<int>(played);
    if (loop > shownLoop && !steps.empty()) TurnLoop();
    // Set after TurnLoop, which still shows the old loop, and before Show, which takes its
    // direction from it.
    shownLoop = loop;
    Show(atEnd ? 1 : static_cast<float>(played - loop));

    // The shown function or a callback may kill the tween or destroy its target, hence a check
    // before each further call.
    if (Alive()) onUpdate();
    if (atEnd && Alive()) Finish();
  }

  // An endless tween is cut off at the end of its current loop. One still in its delay begins
  // first, because Length includes the delay.
  void Complete() {
    if (loops == Tween::kForever) loops = shownLoop + 1;
    Seek(Length());
  }

 private:
  void Finish() {
    // A step stays alive after its end, since a further loop of the sequence may rewind and replay
    // it.
    killed = !isStep;
    onComplete();
  }

  // A frame may pass the end of a loop, whose last steps must still happen.
  void TurnLoop() {
    Show(1);
    // With -1 even a step that starts at 0 counts as not yet reached; a 0 would leave it marked as
    // started. A yoyo needs no rewind here, as its next loop runs back through the steps.
    if (loopType == LoopType::Restart) Rewind(-1);
  }

  void Show(float progress) {
    const bool backwards = loopType == LoopType::Yoyo && shownLoop % 2 == 1;
    const float eased = easing(backwards ? 1 - progress : progress);
    if (show) show(eased);

    // The sequence's ease bends the time its steps see. Clamping keeps an overshoot from leaving
    // the sequence.
    const double time = Clamp01(eased) * duration;
    if (time < std::exchange(shownTime, time)) return Rewind(time);
    // By index, because a callback may add steps.
    for (size_t i = 0; i < steps.size() && Alive(); ++i) steps[i].tween->Seek(time - steps[i].start);
  }

  // Last step first, so that the earliest has the last word.
  void Rewind(double time) {
    shownTime = std::max(time, 0.0);
    for (const auto& [start, step] : Reversed(steps)) {
      if (!step->started) continue;
      // Seek comes before the flags are cleared, because a step that is not started would ignore a
      // time before its delay and not return to its first value.
      step->Seek(time - start);
      if (time < start + step->delay) step->started = step->finished = false;
    }
  }
};

namespace {

class TweenRunner : public Object {
 public:
  TweenRunner() { Scene::Current().animate.Add({this, &TweenRunner::Advance}); }

  void Add(std::shared_ptr<TweenState> tween) { m_Tweens.push_back(std::move(tween)); }

  // Returns handles in a list of its own, so callers can complete tweens whose callbacks add new
  // ones. Steps are left out, as they belong to their sequence.
  std::vector<Tween> TweensOf(const Object& target) const {
    std::vector<Tween> found;
    for (const auto& tween : m_Tweens) {
      if (tween->target.Get() == &target && !tween->isStep && tween->Alive()) found.emplace_back(tween);
    }
    return found;
  }

 private:
  // A tween that a callback makes starts with the next frame.
  void Advance() {
    const Changes::Paced paced;
    for (size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
      // The reference survives a push_back by a callback, because the vector holds pointers and
      // nothing is erased until the loop is over. Kill therefore only sets a flag.
      TweenState& tween = *m_Tweens[i];
      if (tween.isStep) continue;
      tween.elapsed += tween.realTime ? Clock::RealDelta() : Clock::GameDelta();
      if (!Guarded([&] { tween.Seek(tween.elapsed); })) tween.killed = true;
    }
    std::erase_if(m_Tweens, [](const auto& tween) { return tween->isStep || !tween->Alive(); });
    for (const auto& tween : m_Tweens) AskForFrames(*tween);
  }

  // One that loops for ever is a decoration. One that waits out its delay needs no frame until then.
  static void AskForFrames(const TweenState& tween) {
    Scene& scene = Scene::Current();
    // With a delay of 2 and 0.5 elapsed, the next frame is asked for in 1.5 s.
    if (tween.elapsed + TweenState::kSlack < tween.delay) {
      scene.WantFrameAfter(tween.delay - tween.elapsed, tween.realTime);
    } else if (tween.realTime || Clock::TimeScale() > 0) {
      scene.WantFrame(tween.loops == Tween::kForever ? Scene::Pace::Decoration : Scene::Pace::Full);
    }
  }

  std::vector<std::shared_ptr<TweenState>> m_Tweens;
};

void AddStep(TweenState& sequence, double start, std::shared_ptr<TweenState> step) {
  if (!step) return;
  step->isStep = true;
  step->loops = std::max(step->loops, 1);
  // The length is taken now, so set delay, duration and loops of a step before adding it. A step
  // of 1 s with a delay of 0.5 and 2 loops lasts 2.5; started at 1, it stretches the sequence to
  // 3.5.
  sequence.duration = std::max(sequence.duration, start + step->Length());
  sequence.steps.push_back({start, std::move(step)});
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto state = m_State.lock()) change(*state);
  return *this;
}

Tween Tween::SetEase(Ease ease, float amplitude, float period) const {
  return With([&](TweenState& tween) { tween.easing = {ease, amplitude, period}; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](TweenState& tween) {
    tween.loops = count < 0 ? kForever : std::max(count, 1);
    tween.loopType = type;
  });
}

Tween Tween::InRealTime() const {
  return With([](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::OnUpdate(Action action) const {
  return With([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return With([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::Append(const Tween& step) const {
  // Starts after everything so far, while Join starts with the step added last. Append A of 1 s,
  // join B of 3 s, and a further Append starts at 3.
  return With([&](TweenState& tween) { AddStep(tween, tween.duration, step.m_State.lock()); });
}

Tween Tween::Join(const Tween& step) const {
  return With([&](TweenState& tween) {
    AddStep(tween, tween.steps.empty() ? 0 : tween.steps.back().start, step.m_State.lock());
  });
}

Tween Tween::Insert(float atSeconds, const Tween& step) const {
  return With([&](TweenState& tween) { AddStep(tween, atSeconds, step.m_State.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
  return IsActive() ? Append(Tweens::Delay(*m_State.lock()->target, seconds)) : *this;
}

Tween Tween::AppendCallback(Action action) const {
  // The callback is the end of a step without length. The check comes first because the target is
  // dereferenced.
  return IsActive() ? Append(Tweens::Delay(*m_State.lock()->target, 0).OnComplete(std::move(action))) : *this;
}

bool Tween::IsActive() const {
  const auto state = m_State.lock();
  return state && state->Alive();
}

void Tween::Kill() const {
  With([](TweenState& tween) { tween.killed = true; });
}

void Tween::Complete() const {
  With([](TweenState& tween) { tween.Complete(); });
}

namespace Tweens {

Tween Custom(const Object& target, float seconds, std::function<Show()> begin) {
  const auto tween = std::make_shared<TweenState>();
  tween->target = &target;
  tween->node = dynamic_cast<const Node*>(&target);
  tween->duration = std::max(seconds, 0.0f);
  tween->begin = std::move(begin);
  Global<TweenRunner>().Add(tween);
  return Tween(tween);
}

Tween Delay(const Object& target, float seconds) { return Custom(target, seconds, nullptr); }

// Starts with no length and grows with its steps. Add them before the runner's next pass, which
// would finish an empty sequence.
Tween Sequence(const Object& target) { return Delay(target, 0); }

void Kill(const Object& target) { std::ranges::for_each(Global<TweenRunner>().TweensOf(target), &Tween::Kill); }

void Complete(const Object& target) { std::ranges::for_each(Global<TweenRunner>().TweensOf(target), &Tween::Complete); }

bool IsTweening(const Object& target) { return !Global<TweenRunner>().TweensOf(target).empty(); }

}  // namespace Tweens
}  // namespace Tovane
