// Behaviours that size or place one rectangle: after another rectangle, at the pointer, between points, by its place in
// a stack; and one that sizes an orthographic camera for a reference resolution.
#pragma once

#include <span>

#include "platform/animation/Ease.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Graphic.h"

namespace Tovane {

// Each frame, its size is that of `m_Target` plus `m_Offset`.
class SizeAdjuster : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    FIELDS(m_Offset);
    OPTIONAL_FIELDS(m_Target);
  }
  void OnWake() override { m_SelfTransform = &GetNode(); }
  void OnFrame() override;

  void SetTarget(Node* target) { m_Target = target; }

 private:
  Ref<Node> m_Target;
  Vec2 m_Offset;
  Ref<Node> m_SelfTransform;
};

// Places a pop-up at the pointer, opening towards the middle of the screen and away from the left and bottom edges of
// the area that its own node covers, and lets it grow from nothing.
class PositionAdjuster : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Root, m_Offset, m_AnimTime, m_AnimEase, m_CenterVec); }
  void OnWake() override { m_ParentRect = &GetNode(); }

  void AdjustPosition();

 private:
  Ref<Node> m_Root;
  Vec2 m_Offset;
  float m_AnimTime = 0.2f;
  Ease m_AnimEase = Ease::OutQuint;
  Ref<Node> m_ParentRect;
  Vec2 m_CenterVec{0.5f, 0.5f};
};

// One of a stack of items, which fades the further it is from the last.
class AlphaGradient : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    FIELDS(m_MaxStep);
    OPTIONAL_FIELDS(m_Target);
  }
  void OnWake() override;
  void OnFrame() override;

 private:
  Ref<Graphic> m_Target;
  float m_MaxStep = 0.2f;
};

// Spans its rectangle between the first and the third of four corner points.
class RectTransformModify : public Behaviour {
 public:
  void OnWake() override { m_RectTransform = &GetNode(); }

  // Fewer than four points change nothing.
  void SetLocatingPoints(std::span<const Vec3> points) { SetLocatingPoints(points, {}, {}); }
  void SetLocatingPoints(std::span<const Vec3> points, Vec2 sizeOffset, Vec2 positionOffset);

 private:
  Ref<Node> m_RectTransform;
};

// Sizes an orthographic camera so that the reference resolution's height, or its width, fills the screen; with
// `m_NeedFit`, so that the other side fits too.
NAMED_ENUM(CameraMatchMode, Width, Height);

class CameraSizeAdjuster : public Behaviour {
 public:
  using MatchMode = CameraMatchMode;

  void Describe(Fields& fields) override {
    FIELDS(m_ReferenceResolution, m_MatchMode, m_NeedFit, m_ReferencePixelsPerUnit);
    OPTIONAL_FIELDS(m_Camera);
  }
  void OnWake() override;

  void Adjust();

 private:
  Vec2 m_ReferenceResolution;
  MatchMode m_MatchMode = MatchMode::Height;
  bool m_NeedFit = true;
  float m_ReferencePixelsPerUnit = 100;
  Ref<Camera> m_Camera;
};

}  // namespace Tovane
