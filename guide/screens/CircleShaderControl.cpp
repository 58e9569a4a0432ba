/*
 * Drives the round hole through shader properties on the node's own image. Init and InitTwoTarget
 * measure the target into a centre and a radius in canvas units, write them to the material and
 * start the closing tween, whose end starts the pulse. The tweens change only m_CurrentRadius;
 * OnFrame copies it to the shader while the guide is on and darkening is wanted. The tap filter
 * works apart from all this and depends on m_Target alone.
 */
#include "guide/screens/CircleShaderControl.h"

#include "core/log/Log.h"
#include "ui/effects/UIClipImage.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
void CircleShaderControl::Describe(Fields& fields) {
  FIELDS(m_GuideShader, m_Radius);
  OPTIONAL_FIELDS(m_MaskUI);
}

void CircleShaderControl::OnEnable() {
  // SetMaterial writes into whatever material the image holds, so this one must be in place before
  // a target is set.
  if (Image* image = OwnImage()) image->SetMaterial(Material(m_GuideShader));
}

void CircleShaderControl::OnDestroy() {
  // The tweens' callbacks hold this object's pointer and must not outlive it.
  m_Tweener.Kill();
  m_Tweener2.Kill();
  if (Image* image = OwnImage()) image->SetMaterial(Material());
}

void CircleShaderControl::SetMaterial(std::string_view property, Value value) {
  if (Image* image = OwnImage()) image->GetMaterial().Set(property, std::move(value));
}

const Canvas* CircleShaderControl::RootCanvas() const {
  const UIMgr* manager = UIMgr::Existing();
  if (const UIRoot* root = manager ? manager->uiRoot() : nullptr) return &root->rootCanvas();
  return GetNode().GetInParents<Canvas>();
}

Vec2 CircleShaderControl::WorldToCanvasPos(Vec3 world) const {
  const Canvas* canvas = RootCanvas();
  return canvas ? CanvasPositionOf(*canvas, world) : world.XY();
}

// The middle of the target's bottom edge across, and of its left edge up.
Vec2 CircleShaderControl::GetCenterPos() {
  m_Corners = WorldCorners(*m_Target);
  const Vec3 across = m_Corners[3] - m_Corners[0], up = m_Corners[1] - m_Corners[0];
  // Half the diagonal, so the circle passes through the target's corners: 60 by 80 units give 100
  // / 2 = 50. Callers rely on m_Radius being set here along with the centre.
  m_Radius = (WorldToCanvasPos(m_Corners[2]) - WorldToCanvasPos(m_Corners[0])).Length() / 2;
  return WorldToCanvasPos(m_Corners[0] + across / 2 + up / 2);
}

Vec4 CircleShaderControl::GetCenterMat() {
  const Vec2 center = GetCenterPos();
  return {center.x, center.y, 0, 0};
}

// Far enough for the hole to start beyond every corner of the canvas.
float CircleShaderControl::GetCurrentRadius(Vec2 center) {
  float farthest = 0;
  if (const Canvas* canvas = RootCanvas()) {
    for (const Vec3& corner : WorldCorners(canvas->GetNode())) {
      farthest = std::max(farthest, (WorldToCanvasPos(corner) - center).Length());
    }
  }
  // On a canvas of 600 by 800 with the hole in the middle, the corners are 500 away. A current
  // radius above that is kept, so the hole never jumps inwards at the start.
  return std::max(farthest, m_CurrentRadius);
}

void CircleShaderControl::Init(Node* target) {
  if (m_MaskUI) m_MaskUI->SetActive(false);
  m_Target = target;
  m_IsNeedBlackMask = true;
  if (!target) return Log::e("CircleShaderControl: no target to light");
  const Vec4 center = GetCenterMat();
  // Must come after GetCenterMat, which would overwrite this fixed radius with the measured one.
  if (target->Name() == "BtnBg") m_Radius = kBtnBgRadius;
  m_CurrentRadius = kStartRadius;
  m_IsGuide = true;
  SetMaterial("_Slider", m_CurrentRadius);
  SetMaterial("_Center", ValueList{center.x, center.y, center.z, center.w});
  // Switches off a second circle that an earlier InitTwoTarget may have left on.
  SetMaterial("_UseSecondCircle", 0);
  SetMaterial("_AlphaSlider", kDarkness);
  ShowGuideAnimation();
}

void CircleShaderControl::InitTwoTarget(Node* target, Vec2 target2Pos) {
  m_Target = target;
  m_IsNeedBlackMask = true;
  if (!target) return Log::e("CircleShaderControl: no target to light");
  const Vec2 center = GetCenterPos();
  m_CurrentRadius = GetCurrentRadius(center);
  m_IsGuide = true;
  SetMaterial("_Slider", m_CurrentRadius);
  SetMaterial("_Center", ValueList{center.x, center.y, 0.0f, 0.0f});
  SetMaterial("_Center2", ValueList{target2Pos.x, target2Pos.y, 0.0f, 0.0f});
  SetMaterial("_UseSecondCircle", 1);
  SetMaterial("_AlphaSlider", kDarkness);
  ShowGuideAnimation();
}

void CircleShaderControl::InitAsNoBlack(Node* target) {
  m_IsNeedBlackMask = false;
  m_IsGuide = true;
  // With m_IsNeedBlackMask off, OnFrame leaves the shader alone from here on.
  SetMaterial("_Slider", m_CurrentRadius);
  m_Target = target;
}

// The hole closes in from where it is onto the target; then it breathes.
void CircleShaderControl::ShowGuideAnimation() {
  if (m_MaskUI) m_MaskUI->SetActive(true);
  m_Tweener.Kill();
  m_Tweener2.Kill();
  // Copied because the tween overwrites m_CurrentRadius, and each step must start from the same
  // value: from 2000 to 50, halfway is 1025.
  const float from = m_CurrentRadius;
  m_Tweener = Tweens::Number(GetNode(), 0, 1, kCloseSeconds, [this, from](float value) {
                m_CurrentRadius = Lerp(from, m_Radius, value);
              }).OnComplete({this, &CircleShaderControl::StartYoYo});
}

void CircleShaderControl::StartYoYo() {
  if (m_MaskUI) m_MaskUI->SetActive(false);
  // A radius of 100 swings between 100 and 115 until the tween is killed.
  m_Tweener2 = Tweens::Number(GetNode(), 0, 1, kPulseSeconds, [this](float value) {
                 m_CurrentRadius = Lerp(m_Radius, m_Radius * kPulseGrowth, value);
               }).Forever(LoopType::Yoyo);
}

void CircleShaderControl::OnFrame() {
  if (m_IsGuide && m_IsNeedBlackMask) SetMaterial("_Slider", m_CurrentRadius);
}

void CircleShaderControl::EndGuide() {
  if (m_MaskUI) m_MaskUI->SetActive(false);
  m_Tweener.Kill();
  m_Tweener2.Kill();
  // m_Target is kept, so the tap filter goes on working after the guide has ended.
  m_IsGuide = false;
  SetMaterial("_Slider", m_CurrentRadius);
}

// True means that the image takes the tap, false that it falls through to what lies below. Without
// a target or its camera, every tap is taken. The test uses the target's rectangle, not the round
// hole.
bool CircleShaderControl::IsRaycastLocationValid(Vec2 screenPoint) const {
  if (!m_Target) return true;
  const Canvas* canvas = m_Target->GetInParents<Canvas>();
  const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
  if (!camera) return true;
  const Vec3 local = m_Target->ToLocal(camera->ScreenToWorldPoint(screenPoint));
  return !m_Target->LocalRect().Contains(local.XY());
}

}  // namespace Brindlecote::Game
