// The current tasks, and who wants to hear of their changes. Its tasks read the table "TDMainTaskTable".
#pragma once

#include <memory>
#include <vector>

#include "core/game/tasks/TaskItem.h"
#include "core/singleton/TSingleton.h"

namespace Brindlecote::Game {

// The progress that the manager keeps; nothing is saved yet.
class MainTaskDataWrapper {
 public:
  void Init() {}
  int GetFirstUnclaimedTaskId(int /*fromId*/) const { return -1; }
  bool IsTaskFinished(int /*taskId*/) const { return false; }
  bool IsTaskRewardClaimed(int /*taskId*/) const { return false; }
};

class MainTaskMgr : public TSingleton<MainTaskMgr> {
 public:
  static constexpr int CUR_TASK_MAX_COUNT = 3;  // Nothing holds to it.
  static constexpr char kMainTaskTableName[] = "TDMainTaskTable";

  void Init() {}
  void InitTaskList() {}

  TaskItem& AddTask(int id);
  // Pays the task and drops it from the current list. The task lives until the call is over, also when an observer
  // claims it from inside its own notice.
  void ClaimReward(TaskItem& task);

  void AddMainTaskObserver(IMainTaskObserver& observer);
  void RemoveMainTaskObserver(IMainTaskObserver& observer);

  const std::vector<std::shared_ptr<TaskItem>>& CurTaskList() const { return m_CurTaskList; }

 private:
  void OnTaskStateChanged(TaskItem& task);

  [[maybe_unused]] MainTaskDataWrapper m_MainTaskData;  // The table of tasks, which nothing here reads yet.
  std::vector<std::shared_ptr<TaskItem>> m_CurTaskList;
  std::vector<IMainTaskObserver*> m_MainTaskObserverList;
};

}  // namespace Brindlecote::Game
