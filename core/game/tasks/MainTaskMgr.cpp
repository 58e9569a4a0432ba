#include "core/game/tasks/MainTaskMgr.h"

#include <algorithm>

namespace Brindlecote::Game {

TaskItem& MainTaskMgr::AddTask(int id) {
  return *m_CurTaskList.emplace_back(std::make_shared<TaskItem>(
      id, kMainTaskTableName, TaskItem::StateChanged{this, &MainTaskMgr::OnTaskStateChanged}));
}

void MainTaskMgr::ClaimReward(TaskItem& task) {
  const std::shared_ptr<TaskItem> keptAlive = task.weak_from_this().lock();
  task.ClaimReward();
  std::erase_if(m_CurTaskList, [&](const std::shared_ptr<TaskItem>& item) { return item.get() == &task; });
}

void MainTaskMgr::AddMainTaskObserver(IMainTaskObserver& observer) {
  if (std::ranges::find(m_MainTaskObserverList, &observer) == m_MainTaskObserverList.end()) {
    m_MainTaskObserverList.push_back(&observer);
  }
}

void MainTaskMgr::RemoveMainTaskObserver(IMainTaskObserver& observer) { std::erase(m_MainTaskObserverList, &observer); }

void MainTaskMgr::OnTaskStateChanged(TaskItem& task) {
  for (IMainTaskObserver* observer : std::vector(m_MainTaskObserverList)) observer->OnTaskStateChanged(task);
}

}  // namespace Brindlecote::Game
