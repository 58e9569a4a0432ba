// Tasks that work on one thread and hand their result back to another.
#pragma once

#include "core/threads/TaskLoop.h"

namespace Tovane {

class AbstractTask : public IThreadTask {
 public:
  bool Execute() override { return true; }
  void ProcessResult() override {}
};

// Runs another task's ProcessResult.
class ResultTask : public AbstractTask {
 public:
  explicit ResultTask(std::shared_ptr<IThreadTask> task) : m_Task(std::move(task)) {}

  bool Execute() override {
    if (m_Task) m_Task->ProcessResult();
    return true;
  }

 private:
  std::shared_ptr<IThreadTask> m_Task;
};

// Execute does the work and calls SendResult; ProcessResult then runs on the source thread.
class CalculateResultTask : public AbstractTask, public std::enable_shared_from_this<CalculateResultTask> {
 public:
  explicit CalculateResultTask(IThreadHandler* sourceThread) : m_SourceThread(sourceThread) {}

 protected:
  void SendResult() {
    if (m_SourceThread) m_SourceThread->PostTask(std::make_shared<ResultTask>(shared_from_this()));
  }

 private:
  IThreadHandler* m_SourceThread;
};

}  // namespace Tovane
