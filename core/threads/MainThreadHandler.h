// The way back to the main thread: what any thread posts here runs there in the next frame. The application manager
// makes it at launch, before there is another thread to ask for it.
#pragma once

#include "core/singleton/TTetherSingleton.h"
#include "core/threads/TaskLoop.h"
#include "platform/scene/Scene.h"

namespace Tovane {

class MainThreadHandler : public TTetherSingleton<MainThreadHandler>, public IThreadHandler {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[App]/AppLoopMgr"};

  // Either brings the next frame forward.
  void PostTask(std::shared_ptr<IThreadTask> task) override {
    m_TaskLoop.PostTask(std::move(task));
    Scene::Wake();
  }
  void PostAction(Action action) override {
    m_TaskLoop.PostAction(std::move(action));
    Scene::Wake();
  }

  // A task that is not done yet is asked again in the next frame.
  void OnFrame() override {
    if (m_TaskLoop.OnceLoop()) Scene::Current().WantFrame();
  }

 private:
  TaskLoop m_TaskLoop;
};

}  // namespace Tovane
