// Menus that a control button expands and collapses: sub-buttons slide out of it in a line and back in, at a speed in
// units a second. The sub-buttons are the children of a container, used from the last one backwards.
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace Tovane {

NAMED_ENUM(PopState, kNone, kPull, kPop);  // kPull: collapsed. kPop: expanded.

// A line of sub-buttons, each its own size further out in `m_Direction`, the first 5 from the centre; the arrow turns
// round while the menu is expanded. Sub-buttons can be labelled and bound while the game runs.
class PopupMenu : public Behaviour {
 public:
  using eState = PopState;

  void Describe(Fields& fields) override;
  void OnWake() override;

  void SetControllerButtonText(const std::string& text);

  // No sub-button in use.
  void ResetSubButtons() { m_ButtonCount = 0; }
  // Takes the next child as a sub-button with that label, and `listener` in place of its listeners; false when
  // every child is in use.
  bool AddSubButton(const std::string& name, Action listener = nullptr);
  // The same without a label; null when every child is in use.
  Node* AddCustomSubButton(Action listener = nullptr);

  // `anim` is not used: the buttons always slide.
  void Pop(bool anim = true);
  void Pull(bool anim = true);
  void RotateDirImage(Vec3 angle, float duration);

  eState currentState() const { return m_CurrentState; }

 protected:
  void OnClickSelf();
  // How far out the first sub-button's edge starts.
  virtual float FirstGap() const { return 5; }
  virtual bool HasArrow() const { return true; }

  Vec3 m_Direction{0, 1, 0};
  Ref<Node> m_ContextRoot;
  float m_AnimSpeed = 200;
  Ref<Button> m_ControllerButton;
  Ref<Image> m_DirImage;
  eState m_CurrentState = eState::kNone;
  int m_ButtonCount = 0;

 private:
  Node* NextSubButton(Action listener);
};

// The same menu with every child in use, no arrow, and a first gap of 4.
class CustomPopopMeau : public PopupMenu {
 public:
  void Describe(Fields& fields) override;
  void OnWake() override;

 protected:
  float FirstGap() const override { return 4; }
  bool HasArrow() const override { return false; }
};

// A control button that moves several items each between its own two places, each with its own arrow. It starts
// expanded, and ignores an expand while expanded and a collapse while collapsed.
class PopupAction : public Behaviour {
 public:
  using eState = PopState;

  struct PopItem {
    Vec3 m_StartPos;  // Where it stands expanded.
    Vec3 m_EndPos;    // And collapsed.
    Ref<Node> m_ContextRoot;
    float m_AnimSpeed = 200;
    Ref<Image> m_DirImage;

    void Describe(Fields& fields) {
      FIELDS(m_StartPos, m_EndPos, m_ContextRoot, m_AnimSpeed);
      OPTIONAL_FIELDS(m_DirImage);
    }

    // Each gives the slide's duration.
    float Pop() { return SlideTo(m_StartPos, 180); }
    float Pull() { return SlideTo(m_EndPos, 0); }
    void RotateDirImage(Vec3 angle, float duration);

   private:
    float SlideTo(Vec3 place, float arrow);
  };

  void Describe(Fields& fields) override;
  void OnWake() override;

  void Pop(bool anim = true);
  void Pull(bool anim = true);

  eState currentState() const { return m_CurrentState; }

 private:
  void OnClickControlButton();

  std::vector<PopItem> m_PopItemArray;
  Ref<Button> m_ControlButton;
  eState m_CurrentState = eState::kNone;
};

}  // namespace Tovane
