#include "core/game/tasks/TaskParts.h"

#include <optional>
#include <stdexcept>

#include "core/log/Log.h"
#include "platform/base/Strings.h"
#include "platform/data/Classes.h"

namespace Brindlecote::Game {

float ProgressOf(const std::string& current, const std::string& target) {
  if (current.empty()) return 0;
  const std::optional<float> done = ParseNumber<float>(Trim(current)), goal = ParseNumber<float>(Trim(target));
  if (!done || !goal) throw std::invalid_argument("No progress between " + current + " and " + target);
  return *done / *goal;
}

void FacilityLevelChecker::Init(std::string targetValue) {
  ConditionCheckerBase::Init(targetValue);
  const std::vector<std::string_view> parts = Split(targetValue, '_');
  const std::optional<int> facility = parts.size() == 2 ? ParseNumber<int>(parts[0]) : std::nullopt;
  const std::optional<int> level = parts.size() == 2 ? ParseNumber<int>(parts[1]) : std::nullopt;
  if (!facility || !level) return Log::e("FacilityLevelChecker target value pattern wrong:{0}", targetValue);
  m_FacilityId = *facility;
  m_Level = *level;
}

// A table's condition "Default" names the default checker by the rule of the word and "Checker".
void RegisterTaskClasses() {
  Classes::Register<DefaultConditionChecker, FacilityLevelChecker, FacilityUnlockChecker>();
  Classes::Register<GoldRewardHandler, DefaultRewardHandler>();
  Classes::AddName("Brindlecote.Game.DefaultChecker", &Classes::Make<DefaultConditionChecker>);
}

}  // namespace Brindlecote::Game
