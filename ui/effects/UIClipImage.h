// Spotlights: a round hole in a dark image that opens over the whole canvas and closes in on a target. UIClipImage
// is shown a target by code; UIClipMask lights the image that its template names.
#pragma once

#include <array>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

namespace Tovane {

// Where a world point lies in the canvas's own coordinates.
Vec2 CanvasPositionOf(const Canvas& canvas, Vec3 world);

// The node's corners in the world: bottom left, top left, top right, bottom right.
std::array<Vec3, 4> WorldCorners(const Node& node);

// Moves towards a target without overshooting, a little slower each frame, as a critically damped spring would.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

class UIClipImage : public Behaviour {
 public:
  static constexpr float kSmoothTime = 0.3f;

  void OnWake() override;
  void OnFrame() override;

  // Lights the target, at least `radius` round, its centre moved by `offset`. The light first opens as far as the
  // canvas's corners from the new centre, never less than it is open now.
  void ShowClip(const Node& target, float radius, Vec3 offset);

  float Current() const { return m_Current; }
  float Target() const { return m_Diameter; }

 private:
  Ref<Image> m_Image;
  Vec4 m_Center;
  bool m_HasMaterial = false;
  float m_Diameter = 0, m_Current = 0;
  std::array<Vec3, 4> corners;
  float m_VelocityY = 0;
};

class UIClipMask : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(target); }
  void OnWake() override { SetUp(); }
  void OnFrame() override;

  float Current() const { return current; }

 private:
  void SetUp();

  Ref<Image> target;
  Vec4 center;
  float diameter = 0, current = 0;
  std::array<Vec3, 4> corners;
  float yVelocity = 0;
};

}  // namespace Tovane
