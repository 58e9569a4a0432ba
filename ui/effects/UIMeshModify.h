// Changes to the triangles of an image: four free corners in place of its rectangle, and a gradient from bottom to
// top. The clip rectangle of the particles below an area of the interface goes here too.
#pragma once

#include "platform/widgets/Image.h"

namespace Tovane {

class UIMeshModify : public Behaviour, public MeshEffect {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_BindPos, m_GraphicTarget, m_Debug); }

  // With fewer than four points the image keeps its shape.
  void ModifyMesh(std::vector<MeshVertex>& vertices, std::vector<int>& indices) const override;

  void SetBindPos(std::vector<Vec2> corners) { m_BindPos = std::move(corners); }

 private:
  std::vector<Vec2> m_BindPos;  // Bottom left, top left, top right, bottom right, in the node's coordinates.
  Ref<Image> m_GraphicTarget;
  bool m_Debug = false;
};

class Gradient : public Behaviour, public MeshEffect {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(topColor, bottomColor); }

  // A flat mesh takes the bottom colour.
  void ModifyMesh(std::vector<MeshVertex>& vertices, std::vector<int>& indices) const override;

  Color32 topColor{255, 255, 255, 255};
  Color32 bottomColor{0, 0, 0, 255};
};

// Writes the rectangle of its node, in the root canvas's units over 100, as the clip of every particle system below.
class EffectMask : public Behaviour {
 public:
  void OnLateFrame() override;

  float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

}  // namespace Tovane
