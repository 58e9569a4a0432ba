// A queue that any thread may post to and one thread works off.
#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/Callback.h"

namespace Tovane {

class IThreadTask {
 public:
  virtual ~IThreadTask() = default;

  // True when the task is done; false keeps it for the next pass.
  virtual bool Execute() = 0;
  virtual void ProcessResult() = 0;
};

class IThreadHandler {
 public:
  virtual void PostTask(std::shared_ptr<IThreadTask> task) = 0;
  virtual void PostAction(Action action) = 0;

 protected:
  virtual ~IThreadHandler() = default;
};

class TaskLoop : public IThreadHandler {
 public:
  void PostTask(std::shared_ptr<IThreadTask> task) override;
  void PostAction(Action action) override;

  // Runs the actions and then the tasks, each newest first, and tells whether there were any. What is posted meanwhile
  // waits for the next pass; what fails is logged and dropped.
  bool OnceLoop();

 private:
  bool OnceActionLoop();
  bool OnceTaskLoop();

  template <class T>
  std::vector<T> TakePending(std::vector<T>& pending) {
    const std::lock_guard lock(m_Lock);
    return std::exchange(pending, {});
  }

  std::mutex m_Lock;  // Guards the two lists of what was posted.
  std::vector<Action> m_AddActionList;
  std::vector<std::shared_ptr<IThreadTask>> m_AddTaskList, m_TaskList;
};

}  // namespace Tovane
