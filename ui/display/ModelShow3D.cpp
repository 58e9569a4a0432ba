/*
 * Films a model into a texture and shows that in an image. On waking, the behaviour makes the
 * texture, hands it to both camera and image, and gives the camera's node to the manager, which
 * sets it on a stage of its own.
 */
#include "ui/display/ModelShow3D.h"

#include "ui/panels/UITools.h"

namespace Tovane {

std::shared_ptr<RenderTexture> RenderTextureConfig::Allocate() const {
  constexpr float kLargest = 4096;
  // Each side is clamped by itself: 5000 by 0 becomes 4096 by 1.
  return std::make_shared<RenderTexture>(std::clamp(m_Size.x, 1.0f, kLargest), std::clamp(m_Size.y, 1.0f, kLargest));
}

void ModelShow3D::OnWake() {
  if (!m_Image) m_Image = GetNode().Get<RawImage>();
  m_RenderTexture = m_Config.Allocate();
  if (m_Camera) m_Camera->SetTargetTexture(m_RenderTexture);
  if (m_Image) m_Image->SetRenderTexture(m_RenderTexture);
  // AddModelShow dereferences the camera's node, so a show without a camera must not get there.
  if (m_Camera) ModelShow3DMgr::S().AddModelShow(*this);
}

void ModelShow3D::OnDestroy() {
  if (m_Image) m_Image->SetRenderTexture(nullptr);
  m_RenderTexture.reset();
  // The node now hangs under the manager, so it would outlive this one if it were not destroyed
  // here.
  if (m_Camera) m_Camera->GetNode().Destroy();
}

void ModelShow3DMgr::AddModelShow(ModelShow3D& show) {
  Node& stage = *show.cameraRoot();
  stage.SetParent(&GetNode(), true);
  stage.SetLocalPosition(RequestNextPosition());
  stage.SetLocalScale(1);
  UITools::SetSceneObjectLayer(GetNode(), kModelLayer);
}

// Counting starts again whenever the stages before have all gone.
Vec3 ModelShow3DMgr::RequestNextPosition() {
  // The new stage is already a child at this point, so a count of 1 means it is alone. It stands
  // at x = 100, the next at 200.
  m_NextCount = GetNode().ChildCount() == 1 ? 1 : m_NextCount + 1;
  return {static_cast<float>(m_NextCount * m_OffsetX), 0, 0};
}

}  // namespace Tovane
