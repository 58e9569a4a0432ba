// Calls for attention: shakes a node, pauses, and shakes it again until it is stopped.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Node.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

struct ShakeLoop {
  float seconds = 0.3f, strength = 1;
  int vibrato = 10;
  float pause = 0.5f;
  Tween sequence;

  bool IsRunning() const { return sequence.IsActive(); }

  Tween Shake(Node& node) const { return Tweens::ShakeScale(node, seconds, strength, vibrato); }

  void Start(Node& node) { sequence = Tweens::Sequence(node).Append(Shake(node)).AppendInterval(pause).Forever(); }

  // Ends every tween of the node.
  static void Stop(Node& node) {
    Tweens::Kill(node);
    node.SetLocalScale(1);
  }

  // Being asked for a second time while it runs stops it, too.
  void Toggle(Node& node, bool on) { on && !IsRunning() ? Start(node) : Stop(node); }
};

}  // namespace Brindlecote::Game
