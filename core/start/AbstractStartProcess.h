// A module that carries a launch through its start steps, hands over to its finish action and removes itself.
#pragma once

#include "core/actor/AbstractCom.h"
#include "core/start/ExecuteNodeContainer.h"
#include "platform/scene/Scene.h"

namespace Tovane {

class AbstractStartProcess : public AbstractTetherModule {
 public:
  void Append(std::unique_ptr<ExecuteNode> step);
  void SetFinishListener(Action onFinish) { m_OnProcessFinish = std::move(onFinish); }

  ExecuteNodeContainer& executeContainer() { return m_ExecuteContainer; }
  float totalSchedule() const { return m_ExecuteContainer.totalSchedule(); }

  void OnComStart() override;
  // Its steps may wait on work of other threads, which it asks after every frame until it is done.
  void OnFrame() override {
    m_ExecuteContainer.Update();
    Scene::Current().WantFrame();
  }

 protected:
  // Appends the steps.
  virtual void InitExechuteContainer() {}
  virtual void OnAllExecuteNodeEnd();

  void OnComAwake() override { InitExechuteContainer(); }

 private:
  ExecuteNodeContainer m_ExecuteContainer;
  Action m_OnProcessFinish;
};

}  // namespace Tovane
