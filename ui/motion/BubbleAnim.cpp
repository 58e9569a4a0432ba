/*
 * Plays pops, wobbles and breathing on a node's scale, and keeps a table that ends an object's
 * earlier tween when a new one takes its name. In PlayBubbleAction one number tween writes the
 * phase into a shared SCValue, while another drives the schedule of an SCScaleWrap, which reads
 * that phase and sets the scale. The tweens' callbacks hold shared pointers, which keep both
 * objects alive after the function returns.
 */
#include "ui/motion/BubbleAnim.h"

#include "platform/base/Format.h"
#include "platform/base/Global.h"

namespace Tovane::BubbleAnim {
namespace {

constexpr float kPi = 3.1415927f;

// Finished tweens stay until their key is taken again.
struct AllTweens {
  // Room set aside in advance, not a limit; the map can grow past it.
  static constexpr size_t kRoom = 50;
  AllTweens() { map.reserve(kRoom); }
  std::unordered_map<std::string, Tween> map;
};

}  // namespace

// The scale at construction becomes the rest scale, so the wrap has to be made before the wobble
// changes it.
SCScaleWrap::SCScaleWrap(Node& transform, std::shared_ptr<SCValue> phase, std::shared_ptr<SCValue> amplitude)
    : m_Transfrom(&transform),
      m_DefaultScale(transform.LocalScale()),
      m_T(std::move(phase)),
      m_R(std::move(amplitude)) {}

void SCScaleWrap::SetSchedule(float schedule) {
  m_Schedule = schedule;
  if (!m_Transfrom) return;
  // With a sine of 1, an amplitude of 0.1 and a schedule of 0.25, `a` is 0.075: a scale of 1
  // becomes 1.075 wide and 0.925 high. At schedule 1 it is 0 and the node is back at rest.
  const float a = std::sin(m_T->value()) * m_R->value() * (1 - schedule);
  m_Transfrom->SetLocalScale({m_DefaultScale.x + a, m_DefaultScale.y - a, m_DefaultScale.z});
}

Tween PlayPopAction(Node& transform, float duration) {
  const Vec3 rest = transform.LocalScale();
  return Tweens::Sequence(transform)
      .Append(Tweens::Scale(transform, rest * 1.2f, duration * 0.6f))
      .Append(Tweens::Scale(transform, rest, duration * 0.4f));
}

Tween PlayBubbleAction(Node& transform, float duration, float circle, int loop) {
  constexpr float kAmplitude = 0.1f;
  const auto phase = std::make_shared<SCValue>(), amplitude = std::make_shared<SCValue>();
  amplitude->SetValue(kAmplitude);
  const auto wrap = std::make_shared<SCScaleWrap>(transform, phase, amplitude);
  // The phase in radians: a `circle` of 4 gives 4 pi, two full sine waves.
  const float turns = circle * kPi;
  return Tweens::Sequence(transform)
      .Join(Tweens::Number(transform, 0, turns, duration, [phase](float t) { phase->SetValue(t); }))
      .Join(Tweens::Number(transform, 0, 1, duration, [wrap](float done) { wrap->SetSchedule(done); }))
      .SetLoops(loop);
}

Tween PlayBubbleAction2(Node& transform, float duration, float delay, int loop) {
  constexpr float kAmplitude = 0.1f, kPeriod = 0.3f;
  const Vec3 rest = transform.LocalScale();
  Tween sequence = Tweens::Sequence(transform);
  // An interval is a step of the sequence, so the wait comes back in each loop.
  if (delay > 0) sequence.AppendInterval(delay);
  return sequence.Append(Tweens::Scale(transform, rest * 1.1f, duration).SetEase(Ease::OutElastic, kAmplitude, kPeriod))
      .Append(Tweens::Scale(transform, rest, duration).SetEase(Ease::OutElastic, kAmplitude, kPeriod))
      .SetLoops(loop)
      .SetEase(Ease::Linear);
}

Tween PlayBreathEffect(Node& transform, float duration, int loop) {
  const Vec3 rest = transform.LocalScale();
  // Matches the end of the last step, so loops join smoothly. With the pause at the top a loop
  // lasts 2.2 times `duration`.
  transform.SetLocalScale(rest * 0.9f);
  return Tweens::Sequence(transform)
      .Append(Tweens::Scale(transform, rest * 1.1f, duration).SetEase(Ease::InOutSine))
      .AppendInterval(0.2f * duration)
      .Append(Tweens::Scale(transform, rest * 0.9f, duration).SetEase(Ease::InOutSine))
      .SetLoops(loop)
      .SetEase(Ease::Linear);
}

void playTweenToTarget(const Object& obj, const Tween& tween, const std::string& name, bool complate) {
  auto& tweens = Global<AllTweens>().map;
  // The object's address stands for its identity; a tween of a dead object that had it is over anyway.
  const std::string key = Format("{0}-{1}", static_cast<int64_t>(reinterpret_cast<uintptr_t>(&obj)), name);
  if (const auto before = tweens.find(key); before != tweens.end()) {
    if (before->second.IsActive()) complate ? before->second.Complete() : before->second.Kill();
    // The old entry has to go first, because emplace leaves an existing key's value in place and
    // would drop the new tween.
    tweens.erase(before);
  }
  tweens.emplace(key, tween);
}

}  // namespace Tovane::BubbleAnim
