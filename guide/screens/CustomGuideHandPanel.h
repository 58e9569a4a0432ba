// The game's pointing hand: it stands at a position in interface units from the screen's centre, as the hand command
// over a scene object sends it, and bobs there.
#pragma once

#include "puzzle/Game.h"
#include "ui/panels/AbstractPanel.h"

namespace Brindlecote::Game {

class CustomGuideHandPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override { PlaceHand(); }

 protected:
  void OnPanelOpen(const Args& args) override;

 private:
  static constexpr float kBobSeconds = 1;

  void PlaceHand();

  Ref<Node> m_HandImage;
  float m_FlySpeed = 500;
  Vec3 m_OffsetPos;
  Vec3 m_MoveToPos{0, 15, 0};
  Vec3 m_OldPos;
  Vec3 m_TargetPos;
};

}  // namespace Brindlecote::Game
