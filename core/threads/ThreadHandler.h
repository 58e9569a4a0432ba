// A thread that works off a queue and sleeps while it is empty. It ends with the handler, or with the run.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "core/threads/TaskLoop.h"

namespace Tovane {

class ThreadHandler : public Object, public IThreadHandler {
 public:
  explicit ThreadHandler(std::string threadName);
  ~ThreadHandler() override { StopAndWait(); }

  const std::string& threadName() const { return m_ThreadName; }

  // Clearing it ends the thread, for good, after its current pass.
  bool isRunning() const { return m_IsRunning; }
  void SetIsRunning(bool running);

  void PostTask(std::shared_ptr<IThreadTask> task) override;
  void PostAction(Action action) override;

 private:
  bool AcceptsWork() const;
  void Wake();
  void Work();
  void StopAndWait();

  std::string m_ThreadName;
  TaskLoop m_TaskLoop;
  std::atomic<bool> m_IsRunning = true;
  std::atomic<int> m_Wakings = 0;
  std::thread m_Thread;
};

}  // namespace Tovane
