// The main thread's queue and a work thread's. Asking for S() starts the work thread.
#pragma once

#include "core/threads/MainThreadHandler.h"
#include "core/threads/ThreadHandler.h"

namespace Tovane {

class ThreadMgr : public TSingleton<ThreadMgr> {
 public:
  void Init() {}

  IThreadHandler& mainThread() const { return *m_MainThread; }
  IThreadHandler& workThread() { return m_WorkThread; }

 private:
  Ref<MainThreadHandler> m_MainThread = &MainThreadHandler::S();
  ThreadHandler m_WorkThread{"WorkThread"};
};

}  // namespace Tovane
