/*
 * Posting only appends to a list under the lock. A pass takes the whole list at once and runs it
 * with the lock released, so work may itself post without a deadlock.
 */
#include "core/threads/TaskLoop.h"

#include "core/log/ERunner.h"
#include "platform/base/Reversed.h"

namespace Tovane {

void TaskLoop::PostTask(std::shared_ptr<IThreadTask> task) {
  const std::lock_guard lock(m_Lock);
  if (task) m_AddTaskList.push_back(std::move(task));
}

void TaskLoop::PostAction(Action action) {
  const std::lock_guard lock(m_Lock);
  m_AddActionList.push_back(std::move(action));
}

bool TaskLoop::OnceLoop() {
  const bool hadActions = OnceActionLoop();
  // The tasks stand first because hadActions on the left would skip them whenever there were
  // actions.
  return OnceTaskLoop() || hadActions;
}

bool TaskLoop::OnceActionLoop() {
  const std::vector<Action> actions = TakePending(m_AddActionList);
  for (const Action& action : Reversed(actions)) ERunner::Run(action);
  return !actions.empty();
}

bool TaskLoop::OnceTaskLoop() {
  std::ranges::move(TakePending(m_AddTaskList), std::back_inserter(m_TaskList));
  const bool hadTasks = !m_TaskList.empty();
  for (std::shared_ptr<IThreadTask>& task : Reversed(m_TaskList)) {
    // Stays true when Execute throws, which is what drops a failing task.
    bool done = true;
    ERunner::Run([&] { done = task->Execute(); });
    if (done) task = nullptr;
  }
  std::erase(m_TaskList, nullptr);
  return hadTasks;
}

}  // namespace Tovane
