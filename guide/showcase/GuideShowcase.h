// A page of the guide's test scene (tests/guide/GuideScene.tpl): while it shows, it puts up what its field names, over
// the real game, and takes it away again when another page shows. Its targets are the game's own nodes, named.
#pragma once

#include "platform/scene/Node.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

NAMED_ENUM(GuideShowcaseShow, Hand, Holes, Spotlight, TwoSpotlights, BoardDim, Tips, Words, Skip);

class GuideShowcasePage : public Behaviour {
 public:
  // Neither the tips nor the skip have an id of the game's; the scene lends them these.
  static constexpr int kTipsPanel = 990001, kSkipPanel = 990002;

  void Describe(Fields& fields) override;
  // What it shows waits until the game shows its targets.
  void OnEnable() override { m_Pending = true; }
  void OnFrame() override;
  void OnDisable() override;

 private:
  static void RegisterRows();
  static Node* GameNode(const std::string& name);
  void Show();

  GuideShowcaseShow m_Show = GuideShowcaseShow::Hand;
  std::string m_Target, m_Second;
  bool m_Pending = false;
};

}  // namespace Brindlecote::Game
