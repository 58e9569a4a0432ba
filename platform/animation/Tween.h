// Changes over time (docs/animation.md). A tween plays as soon as it is made, and ends with its target.
//
//   Tweens::Scale(coin, 1, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete({this, &WinPanel::Collect});
//   m_Nudge = Tweens::Sequence(button).Append(Tweens::ShakeScale(button, 0.3f)).AppendInterval(1).Forever();
#pragma once

#include <functional>
#include <memory>

#include "platform/animation/Ease.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"

namespace Tovane {

class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };

// A handle. Dropping it changes nothing, and once its tween has ended every call on it does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : m_State(std::move(state)) {}

  Tween SetEase(Ease ease, float amplitude = Easing().amplitude, float period = Easing().period) const;
  Tween SetDelay(float seconds) const;  // Before the first loop only.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween Forever(LoopType type = LoopType::Restart) const { return SetLoops(kForever, type); }
  Tween InRealTime() const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  // For sequences. A step takes its delay and loops with it, so set those first. Join starts it with the one before.
  Tween Append(const Tween& step) const;
  Tween Join(const Tween& step) const;
  Tween Insert(float atSeconds, const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  bool IsActive() const;

  // Stops it where it stands.
  void Kill() const;

  // Jumps to the end and runs the callbacks on the way. An endless tween stops at the end of its loop.
  void Complete() const;

 private:
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> m_State;
};

// Each starts from what the node shows when the tween's delay is over.
namespace Tweens {

Tween Move(Node& node, Vec3 worldPosition, float seconds);
Tween MoveLocal(Node& node, Vec3 position, float seconds);
Tween MoveLocalX(Node& node, float x, float seconds);
Tween MoveLocalY(Node& node, float y, float seconds);
Tween MoveAnchored(Node& node, Vec2 position, float seconds);
Tween Jump(Node& node, Vec3 worldPosition, float height, int jumps, float seconds);

Tween Scale(Node& node, Vec3 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);

Tween Rotate(Node& node, float localDegrees, float seconds);  // The shorter way round.
Tween RotateBy(Node& node, Vec3 degrees, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);

// Fades what the node draws; if it draws nothing itself, what its descendants draw.
Tween Fade(Node& node, float alpha, float seconds);

// Swings that die down and end where they began. `vibrato` is swings a second, and `elasticity` how far a punch swings
// back past its start. A shake turns each swing's direction by up to `randomness` degrees.
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakeScale(Node& node, float seconds, float strength = 1, int vibrato = 10, float randomness = 90);

// Any number, for as long as `target` lives.
Tween Number(const Object& target, float from, float to, float seconds, std::function<void(float)> set);

Tween Delay(const Object& target, float seconds);
Tween Sequence(const Object& target);

// All tweens of that target. A step belongs to its sequence, and so to the sequence's target.
void Kill(const Object& target);
void Complete(const Object& target);
bool IsTweening(const Object& target);

// What the others are made of. `begin` runs when the tween starts and returns what shows each eased progress.
using Show = std::function<void(float progress)>;
Tween Custom(const Object& target, float seconds, std::function<Show()> begin);

}  // namespace Tweens
}  // namespace Tovane
