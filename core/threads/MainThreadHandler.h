// The way back to the main thread: what any thread posts here runs there in the next frame. The application manager
// makes it at launch, before there is another thread to ask for it.
#pragma once

#include "core/singleton/TTetherSingleton.h"
#include "core/threads/TaskLoop.h"

namespace Tovane {

class MainThreadHandler : public TTetherSingleton<MainThreadHandler>, public IThreadHandler {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[App]/AppLoopMgr"};

  void PostTask(std::shared_ptr<IThreadTask> task) override { m_TaskLoop.PostTask(std::move(task)); }
  void PostAction(Action action) override { m_TaskLoop.PostAction(std::move(action)); }

  void OnFrame() override { m_TaskLoop.OnceLoop(); }

 private:
  TaskLoop m_TaskLoop;
};

}  // namespace Tovane
