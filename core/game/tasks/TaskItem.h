// A task (a mission) read from a task table by its id: conditions to check, the game events on which to check them,
// and rewards to hand out when it is claimed. It tells its owner whenever it checked, and once all its conditions held
// it is finished for good and stops listening.
//
// The table is a class found by name ("Brindlecote.Game." + its name) that answers the five cells of a row, each a
// list separated by "|".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game/tasks/TaskParts.h"
#include "platform/base/Callback.h"
#include "puzzle/EventID.h"

namespace Brindlecote::Game {

class ITaskTable : public Object {
 public:
  virtual std::string GetConditionType(int id) = 0;
  virtual std::string GetConditionValue(int id) = 0;
  virtual std::string GetEvent(int id) = 0;
  virtual std::string GetRewardType(int id) = 0;
  virtual std::string GetRewardValue(int id) = 0;
};

class TaskItem : public Object, public std::enable_shared_from_this<TaskItem> {
 public:
  using StateChanged = Callback<void(TaskItem&)>;

  // Builds the task from its row. A missing class or a bad cell is logged and leaves that part out.
  TaskItem(int id, const std::string& tableName, StateChanged stateChangedCallback);
  TaskItem(const TaskItem&) = delete;
  TaskItem& operator=(const TaskItem&) = delete;
  ~TaskItem() override { Release(); }

  int GetId() const { return m_JobId; }
  int JobId() const { return m_JobId; }
  bool IsFinished() const { return m_IsFinished; }

  // Those of the first condition. Throw std::out_of_range for a task without conditions.
  std::string GetCurValue() const { return m_ConditionCheckerList.at(0)->GetCurrentValue(); }
  std::string GetTargetValue() const { return m_ConditionCheckerList.at(0)->GetTargetValue(); }
  float GetProgressPercent() const { return m_ConditionCheckerList.at(0)->GetProgressPercent(); }

  // Pays every reward, in table order, and stops listening; a second claim does nothing.
  void ClaimReward();
  bool IsRewardClaimed() const { return m_IsRewardClaimed; }

  // Stops listening, once.
  void Release();

  const std::vector<std::unique_ptr<IConditionChecker>>& conditions() const { return m_ConditionCheckerList; }
  const std::vector<std::unique_ptr<IRewardHandler>>& rewards() const { return m_RewardHandlerList; }
  const std::vector<EventID>& events() const { return m_EventList; }

 private:
  // Builds each part from its class, named by a word of `types`, and the value at the same place of `values`.
  template <class Part>
  void ParseParts(std::string_view types, std::string_view values, std::string_view suffix, std::string_view error,
                  std::vector<std::unique_ptr<Part>>& parts);
  void ParseEvents(std::string_view events);
  void OnEvent(int key, const Args& args);

  int m_JobId;
  StateChanged m_StateChangedCallback;
  bool m_IsFinished = false;
  bool m_IsEventUnregistered = false;
  bool m_IsRewardClaimed = false;
  std::vector<std::unique_ptr<IConditionChecker>> m_ConditionCheckerList;
  std::vector<std::unique_ptr<IRewardHandler>> m_RewardHandlerList;
  std::vector<EventID> m_EventList;
};

}  // namespace Brindlecote::Game
