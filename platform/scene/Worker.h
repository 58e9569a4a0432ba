// One piece of work on a thread of its own, which the main thread polls. A stepped backend waits for it before each
// frame, and the run waits for it before it ends.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/base/Object.h"

namespace Tovane {

class Worker : public Object {
 public:
  // Whatever escapes `work` is logged.
  explicit Worker(std::function<void()> work);
  ~Worker() override { Wait(); }

  // Once true, all that the work wrote is visible.
  bool Done() const { return m_Done; }
  void Wait();

 private:
  std::atomic<bool> m_Done = false;
  std::thread m_Thread;
};

}  // namespace Tovane
