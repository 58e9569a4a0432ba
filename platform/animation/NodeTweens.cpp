// The tweens of a node's placement and alpha.
#include "platform/animation/Animatable.h"
#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/scene/Node.h"

namespace Tovane::Tweens {
namespace {

// Lands on `to` exactly, which Lerp's rounding does not promise.
template <class T>
T Between(const T& from, const T& to, float progress) {
  return progress == 1 ? to : Lerp(from, to, progress);
}

// The start value is read when the tween begins, not when it is made, so a step in a sequence sets
// out from where the step before it left the node.
template <class T, class Get, class Set>
Tween Towards(Node& node, T to, float seconds, Get get, Set set) {
  return Custom(node, seconds, [=, &node]() -> Show {
    return [=, &node, from = std::invoke(get, node)](float t) { std::invoke(set, node, Between(from, to, t)); };
  });
}

// Reads the whole position anew at each step and changes one axis, so tweens of x and y can run on
// the same node together.
Tween MoveAlong(Node& node, float Vec3::*axis, float to, float seconds) {
  const auto get = [axis](const Node& moved) { return moved.LocalPosition().*axis; };
  return Towards(node, to, seconds, get, [axis](Node& moved, float value) {
    Vec3 position = moved.LocalPosition();
    position.*axis = value;
    moved.SetLocalPosition(position);
  });
}

// The peaks of a motion that starts and ends at rest. Each is weaker than the one before, and takes longer to reach.
class Swings {
 public:
  // Calls the direction function in order of the swings, which ShakeScale relies on. With 0.5 s
  // and a vibrato of 10 the count is 5: four peaks at 1, 0.8, 0.6 and 0.4 of full strength, then
  // rest. The 0.01 keeps a product just under a whole number from losing a swing.
  Swings(float seconds, int vibrato, const std::function<Vec3(int swing)>& direction) {
    const int count = std::max(static_cast<int>(seconds * vibrato + 0.01f), 2);
    for (int i = 0; i < count - 1; ++i) m_Peaks.push_back(direction(i) * (1 - static_cast<float>(i) / count));
    m_Peaks.emplace_back();
  }

  Vec3 At(float progress) const {
    if (progress >= 1) return {};
    const size_t count = m_Peaks.size() - 1;
    // Five swings last 1 + 2 + 3 + 4 + 5 = 15 units. A progress of 0.5 is 7.5 units; taking off 1,
    // 2 and 3 leaves 1.5 of the 4 units of swing 4.
    float time = progress * count * (count + 1) / 2;  // Swing n lasts n of these.
    size_t swing = 1;
    for (; swing < count && time > swing; ++swing) time -= swing;
    return Lerp(m_Peaks[swing - 1], m_Peaks[swing], Easing{Ease::OutQuad}(time / swing));
  }

 private:
  std::vector<Vec3> m_Peaks = std::vector<Vec3>(1);
};

Swings Punch(Vec3 punch, float seconds, int vibrato, float elasticity) {
  // Even swings go the full way and odd ones swing back by the elasticity. A punch of 1 with
  // elasticity 0.5 and a count of 5 peaks at 1, -0.4, 0.6 and -0.2; with elasticity 0 it does not
  // pass rest.
  return Swings(seconds, vibrato, [&](int swing) { return swing % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

// Adds the swings to the value found when the tween begins. They end in zero, so the node lands on
// that value again.
Tween Swing(Node& node, Swings swings, float seconds, Vec3 (Node::*get)() const, void (Node::*set)(Vec3)) {
  return Custom(node, seconds, [=, &node]() -> Show {
    return [=, &node, rest = (node.*get)()](float t) { (node.*set)(rest + swings.At(t)); };
  });
}

}  // namespace

Tween Move(Node& node, Vec3 worldPosition, float seconds) {
  return Towards(node, worldPosition, seconds, &Node::Position, &Node::SetPosition);
}

Tween MoveLocal(Node& node, Vec3 position, float seconds) {
  return Towards(node, position, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween MoveLocalX(Node& node, float x, float seconds) { return MoveAlong(node, &Vec3::x, x, seconds); }

Tween MoveLocalY(Node& node, float y, float seconds) { return MoveAlong(node, &Vec3::y, y, seconds); }

Tween MoveAnchored(Node& node, Vec2 position, float seconds) {
  return Towards(node, position, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween Jump(Node& node, Vec3 worldPosition, float height, int jumps, float seconds) {
  return Custom(node, seconds, [=, &node]() -> Show {
    return [=, &node, from = node.Position()](float t) {
      // Restarts at 0 for each jump. The term 4 * arc * (1 - arc) is 1 at the middle of a jump and
      // 0 at both ends: with two jumps, t = 0.25 is at full height and t = 1 is on the target.
      const float arc = std::fmod(t * std::max(jumps, 1), 1.0f);
      node.SetPosition(Between(from, worldPosition, t) + Vec3(0, height * 4 * arc * (1 - arc)));
    };
  });
}

Tween Scale(Node& node, Vec3 scale, float seconds) {
  return Towards(node, scale, seconds, &Node::LocalScale, [](Node& scaled, Vec3 now) { scaled.SetLocalScale(now); });
}

Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec3::All(scale), seconds); }

Tween Rotate(Node& node, float localDegrees, float seconds) {
  // Shifts the start by whole turns so that the node takes the shorter way: from 350 to 10 it
  // starts at -10 and turns by 20.
  const auto nearest = [localDegrees](const Node& turned) {
    return localDegrees + std::remainder(turned.LocalRotation() - localDegrees, 360.0f);
  };
  return Towards(node, localDegrees, seconds, nearest, &Node::SetLocalRotation);
}

// The angle is added without wrapping, so 720 degrees make two full turns.
Tween RotateBy(Node& node, Vec3 degrees, float seconds) {
  return Custom(node, seconds, [=, &node]() -> Show {
    return [=, &node, from = node.LocalAngles()](float t) { node.SetLocalAngles(from + degrees * t); };
  });
}

Tween RotateBy(Node& node, float degrees, float seconds) { return RotateBy(node, Vec3(0, 0, degrees), seconds); }

Tween Fade(Node& node, float alpha, float seconds) { return Towards(node, alpha, seconds, &AlphaOf, &SetAlphaOf); }

Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Swing(node, Punch(punch, seconds, vibrato, elasticity), seconds, &Node::LocalScale, &Node::SetLocalScale);
}

Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
  return Swing(node, Punch({0, 0, degrees}, seconds, vibrato, elasticity), seconds, &Node::LocalAngles,
               &Node::SetLocalAngles);
}

Tween ShakeScale(Node& node, float seconds, float strength, int vibrato, float randomness) {
  // It starts as a squash or a stretch, and at full strength a button stays readable.
  constexpr float kFirstAngle = -45, kReach = 0.35f;
  float angle = kFirstAngle;
  // The directions are drawn here, when the tween is made, so every loop of it shakes the same
  // way.
  const Swings swings(seconds, vibrato, [&](int swing) {
    // Each swing points away from the one before, off by at most the randomness. With a randomness
    // of 0 the angles are -45, 135, 315 and so on.
    if (swing > 0) angle += 180 + Random::Range(-randomness, randomness);
    return Vec3(UnitVector(angle) * strength * kReach);
  });
  return Swing(node, swings, seconds, &Node::LocalScale, &Node::SetLocalScale);
}

// Both ends are fixed by the caller, so nothing is read at the start. The target serves only to
// bind the tween's life to it.
Tween Number(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
  return Custom(target, seconds, [=]() -> Show { return [=](float t) { set(Between(from, to, t)); }; });
}

}  // namespace Tovane::Tweens
