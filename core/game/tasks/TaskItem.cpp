#include "core/game/tasks/TaskItem.h"

#include <algorithm>

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "platform/base/Strings.h"
#include "platform/data/Classes.h"
#include "res/language/StringHelper.h"

namespace Brindlecote::Game {
namespace {

constexpr char kNamespace[] = "Brindlecote.Game.";

// The kind of a table's value: "3_12" stays a text, an exponent makes a double, a point a float, anything else an int.
Value ArgumentOf(const std::string& text) {
  if (text.find('_') != std::string::npos) return text;
  if (text.find("E+") != std::string::npos) {
    if (const std::optional<double> number = ParseNumber<double>(Trim(text))) return *number;
  } else if (text.find('.') != std::string::npos) {
    if (const std::optional<float> number = ParseNumber<float>(Trim(text))) return *number;
  } else if (const std::optional<int> number = ParseNumber<int>(Trim(text))) {
    return *number;
  }
  throw std::invalid_argument("Not a number: " + text);
}

std::vector<std::string> Cells(std::string_view text) {
  std::vector<std::string> cells;
  for (std::string_view cell : Split(text, '|')) cells.emplace_back(cell);
  return cells;
}

}  // namespace

TaskItem::TaskItem(int id, const std::string& tableName, StateChanged stateChangedCallback)
    : m_JobId(id), m_StateChangedCallback(std::move(stateChangedCallback)) {
  const std::unique_ptr<ITaskTable> table = Classes::Create<ITaskTable>(kNamespace + tableName);
  if (!table) {
    Log::e("TaskTableType is null");
    return;
  }

  ParseParts(table->GetConditionType(id), table->GetConditionValue(id), "Checker",
             "ParseTaskConditions but class not found: ", m_ConditionCheckerList);
  ParseEvents(table->GetEvent(id));
  ParseParts(table->GetRewardType(id), table->GetRewardValue(id), "RewardHandler",
             "ParseRewards but class not found: ", m_RewardHandlerList);

  for (EventID event : m_EventList) EventSystem::S().Register(event, {this, &TaskItem::OnEvent});
}

// A failure inside ends this list, and the others are still read.
template <class Part>
void TaskItem::ParseParts(std::string_view types, std::string_view values, std::string_view suffix,
                          std::string_view error, std::vector<std::unique_ptr<Part>>& parts) {
  try {
    const std::vector<std::string> words = Cells(types), arguments = Cells(values);
    for (size_t i = 0; i < words.size(); ++i) {
      const std::string name = kNamespace + words[i] + std::string(suffix);
      std::unique_ptr<Part> part = Classes::Create<Part>(name);
      if (!part) {
        Log::e("{0}{1}", error, name);
        continue;
      }
      part->InitWith(ArgumentOf(arguments.at(i)));
      parts.push_back(std::move(part));
    }
  } catch (const std::exception& failure) {
    Log::e(failure);
  }
}

void TaskItem::ParseEvents(std::string_view events) {
  try {
    for (const std::string& name : Cells(events)) m_EventList.push_back(StringHelper::ParseStringToEnum<EventID>(name));
  } catch (const std::exception& failure) {
    Log::e(failure);
  }
}

void TaskItem::OnEvent(int, const Args&) {
  if (m_IsFinished) return;
  const std::shared_ptr<TaskItem> keptAlive = weak_from_this().lock();  // Its owner may drop it from the callback.
  m_IsFinished = std::ranges::all_of(m_ConditionCheckerList, [](const auto& checker) { return checker->IsFinished(); });
  Log::i("Task:{0} is finished: {1}", m_JobId, m_IsFinished ? "True" : "False");
  if (m_IsFinished) Release();
  m_StateChangedCallback(*this);
}

void TaskItem::ClaimReward() {
  if (std::exchange(m_IsRewardClaimed, true)) return;
  Release();
  for (const std::unique_ptr<IRewardHandler>& handler : m_RewardHandlerList) handler->OnRewardClaimed();
}

void TaskItem::Release() {
  if (std::exchange(m_IsEventUnregistered, true)) return;
  EventSystem* events = EventSystem::Existing();
  if (!events) return;
  for (EventID event : m_EventList) events->UnRegister(event, {this, &TaskItem::OnEvent});
}

}  // namespace Brindlecote::Game
