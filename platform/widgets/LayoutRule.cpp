/*
 * Keeps the enabled rules in a shared list and applies them in rounds, until one changes nothing
 * or the limit is reached.
 */
#include "platform/widgets/LayoutRule.h"

#include "platform/scene/Scene.h"

namespace Tovane {
namespace {

// Rules that contradict each other must not hang the frame.
constexpr int kMostRounds = 8;

struct EnabledRules {
  EnabledRules() { Scene::Current().layOut.Add(&LayoutRule::ApplyAll); }
  std::vector<LayoutRule*> rules;
};

}  // namespace

void LayoutRule::ApplyAll() {
  const std::vector<LayoutRule*>& rules = Global<EnabledRules>().rules;
  bool changed = true;
  for (int round = 0; changed && round < kMostRounds; ++round) {
    changed = false;
    // The |= does not short-circuit, so later rules still run in a round where an earlier one
    // changed something.
    for (LayoutRule* rule : rules) changed |= rule->Apply();
  }
}

void LayoutRule::OnEnable() {
  Global<EnabledRules>().rules.push_back(this);
  Apply();
}

void LayoutRule::OnDisable() { std::erase(Global<EnabledRules>().rules, this); }

}  // namespace Tovane
