/*
 * Small test drivers around parts of the engine. The vector tester fills its engine on waking and
 * queries it when OnValidate finds m_Debug on; the capture tester starts a capture routine whose
 * callback fills an image; the pool observer copies counts on request.
 */
#include "screens/dev/DevBehaviours.h"

#include "core/log/Log.h"
#include "social/device/CaptureHelper.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIRoot.h"

namespace Brindlecote::Game {

VectorDataTester::VectorDataTester(std::string name, float a, float b, float c) : VectorData(3), name(std::move(name)) {
  (*this)[0] = a;
  (*this)[1] = b;
  (*this)[2] = c;
}

void VectorEngineTester::OnWake() {
  m_Engine = std::make_unique<VectorEngine>(3, std::vector<float>{1, 1, 1});
  // Each round adds three points; for i = 2 they are X2 (2,0,0), Y2 (0,2,0) and X2Y2 (2,2,0).
  for (int i = 1; i <= 5; ++i) {
    const float f = static_cast<float>(i);
    m_Engine->AddSourceData(std::make_shared<VectorDataTester>(Format("X{0}", i), f, 0, 0));
    m_Engine->AddSourceData(std::make_shared<VectorDataTester>(Format("Y{0}", i), 0, f, 0));
    m_Engine->AddSourceData(std::make_shared<VectorDataTester>(Format("X{0}Y{0}", i), f, f, 0));
  }
}

void VectorEngineTester::OnValidate() {
  // m_Debug works as a push button: it is cleared at once, so each query needs it set again.
  // Before OnWake there is no engine to ask.
  if (!m_Debug || !m_Engine) return;
  m_Debug = false;
  VectorDataTester target("Target", m_TargetValue.x, m_TargetValue.y, m_TargetValue.z);
  m_Engine->SortData(target);
  for (int i = 0; i < kResults; ++i) {
    if (const auto result = std::dynamic_pointer_cast<VectorDataTester>(m_Engine->GetData(i))) {
      Log::i("Result:{0}", result->name);
    }
  }
}

void CaptureHelperTester::OnWake() {
  const UIRoot* root = UIMgr::S().uiRoot();
  // Without an interface root there is no camera to capture, and no later attempt is made.
  if (!root) return;
  StartRoutine(CaptureHelper::Capture(&root->uiCamera(), false, {this, &CaptureHelperTester::OnCaptured}));
}

void CaptureHelperTester::OnCaptured(const SpritePtr& texture, const std::string&) {
  if (m_Image) m_Image->SetTexture(texture);
}

void ObjectPoolObserver::AddObserverObject(const std::string& name, const CountObserverAble& obj) {
  // The three lists share one index, so they must grow together. Only the address is kept: the
  // observed object must outlive its use by UpdateState.
  m_ObserverObjectList.push_back(&obj);
  m_PoolTypeArray.push_back(name);
  m_PoolCount.push_back(obj.currentCount());
}

void ObjectPoolObserver::UpdateState() {
  for (size_t i = 0; i < m_ObserverObjectList.size(); ++i) m_PoolCount[i] = m_ObserverObjectList[i]->currentCount();
}

}  // namespace Brindlecote::Game
