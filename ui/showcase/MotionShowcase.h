// What the showcase's pages of motion, effects, bound widgets and colours need to be tried by hand: buttons that run a
// recipe or call a behaviour, an address to show a picture from, and swatches of the configured colours.
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"

namespace Tovane {

// Runs the action of its name on `target` when its button is clicked: a tween recipe ("DoText", "Pop", ...) or a call
// of a behaviour on the target ("Flip", "Spot", "Count+", ...). Throws DataError for a name it does not know.
class ShowcaseAction : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Action, m_Target); }
  void OnWake() override;

  void Run();

  static std::vector<std::string> Actions();

 private:
  std::string m_Action;
  Ref<Node> m_Target;
};

// Shows the picture at the address typed into `field` in the NetImageView on `target`, when `button` is clicked or the
// field submitted.
class ShowcaseAddress : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Field, m_Button, m_Target); }
  void OnWake() override;

 private:
  void ShowTyped();

  Ref<InputField> m_Field;
  Ref<Button> m_Button;
  Ref<Node> m_Target;
};

// Colours its children's images: by index into the configured colours, or evenly along their gradient.
class ShowcaseSwatches : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_AlongGradient); }
  void OnFirstFrame() override;

 private:
  bool m_AlongGradient = false;
};

}  // namespace Tovane
