// The two screens that guide commands put over the game's: a hand that points at a node and bobs, and a dimming layer
// whose place in the sort the highlight command lifts a node above. GuideHighlightMask draws such a dim with a hole.
#pragma once

#include "platform/render/Material.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/panels/AbstractPanel.h"

namespace Tovane {

class GuideHandPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override { PlaceHand(); }

  // Where the target is in the world.
  Vec3 GetHandPos() const;

 protected:
  void OnUIInit() override;
  // args[0], a node, is the target and args[1] the offset; without arguments the panel points at itself.
  void OnPanelOpen(const Args& args) override;

 private:
  static constexpr Vec3 kSelfOffset{0, -150, 0};
  static constexpr float kBobSeconds = 1;

  void PlaceHand();
  void OnButtonClick();

  Ref<Node> m_HandImage;
  float m_FlySpeed = 500;
  Vec3 m_OffsetPos;
  Vec3 m_MoveToPos{0, 15, 0};
  Vec3 m_OldPos;
  Ref<Node> m_Target;
  Ref<Button> m_Button;
};

class HighlightMaskPanel : public AbstractPanel {
 public:
  using SortingListener = Callback<void(int order)>;

 protected:
  // args[0], when it is one, hears the panel's sorting order now and at every change.
  void OnPanelOpen(const Args& args) override;
  void OnSortingLayerUpdate() override;

 private:
  SortingListener m_OnSortingLayerUpdateListener;
};

NAMED_ENUM(GuideMaskShape, NONE, Square, Circle, CircleSquare);

// A full-screen dim with a hole over its target, which a scroll view around the target clips.
class GuideHighlightMask : public Behaviour {
 public:
  using Shape = GuideMaskShape;

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnFrame() override;

  Shape shape() const { return m_Shape; }
  void SetShape(Shape shape) { m_Shape = shape; }
  float radiumRadio() const { return m_RadiumRadio; }
  void SetRadiumRadio(float radio) { m_RadiumRadio = radio; }
  Node* target() const { return m_Target.Get(); }
  void SetTarget(Node* target);

  const Material& material() const { return m_Material; }

 private:
  static constexpr float kHoleShare = 0.49f;  // Half the size, less 2 %.

  void CheckEdge();

  Shape m_Shape = Shape::Square;
  Ref<Node> m_Target;
  Material m_Material{Shader::Hole};
  Ref<RawImage> m_RawImage;
  float m_Radio = 1;
  float m_RadiumRadio = 1;
  bool m_IsDirty = true;
  Rect m_Edge;
  bool m_NeedCheckEdge = false;
};

}  // namespace Tovane
