// A spotlight over the interface: a dark image with a round hole that closes in from the screen's corners onto its
// target, then breathes. A second circle may stand beside the first. Taps on the target's rectangle go through.
#pragma once

#include <array>

#include "platform/animation/Tween.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class CircleShaderControl : public Behaviour, public RaycastFilter {
 public:
  static constexpr float kStartRadius = 2000, kBtnBgRadius = 250, kDarkness = 0.167f;
  static constexpr float kCloseSeconds = 0.5f, kPulseSeconds = 1, kPulseGrowth = 1.15f;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnFrame() override;

  void Init(Node* target);
  // The second circle's centre is in canvas units.
  void InitTwoTarget(Node* target, Vec2 target2Pos);
  // Only the filter works: nothing is darkened.
  void InitAsNoBlack(Node* target);
  void EndGuide();

  bool IsRaycastLocationValid(Vec2 screenPoint) const override;

  // The lit node.
  Ref<Node> m_Target;

  bool isGuide() const { return m_IsGuide; }
  float radius() const { return m_Radius; }
  float currentRadius() const { return m_CurrentRadius; }
  bool isNeedBlackMask() const { return m_IsNeedBlackMask; }

  // The canvas point of a world position, through the canvas's own camera.
  Vec2 WorldToCanvasPos(Vec3 world) const;

 private:
  Vec2 GetCenterPos();
  Vec4 GetCenterMat();
  float GetCurrentRadius(Vec2 center);
  void ShowGuideAnimation();
  void StartYoYo();
  void SetMaterial(std::string_view property, Value value);
  const Canvas* RootCanvas() const;
  Image* OwnImage() const { return GetNode().Get<Image>(); }

  Shader m_GuideShader = Shader::Circles;
  Ref<Node> m_MaskUI;
  Tween m_Tweener, m_Tweener2;
  bool m_IsGuide = false;
  float m_Radius = 0;
  float m_CurrentRadius = 0;
  std::array<Vec3, 4> m_Corners;
  bool m_IsNeedBlackMask = true;
};

}  // namespace Brindlecote::Game
