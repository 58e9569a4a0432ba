// The coin bar. A screen that shows the player's coins opens it as a panel of its own, and flying coins aim at its
// icon.
#pragma once

#include "platform/widgets/Text.h"
#include "puzzle/Game.h"
#include "ui/panels/AbstractPanel.h"

namespace Brindlecote::Game {

class TopBasePanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;

  Node* TransCoin() const { return m_TransCoin.Get(); }

  // Counts from the number shown to the record's.
  void TweenCoinNum(float seconds);

 protected:
  void OnPanelOpen(const Args& args) override;

 private:
  void OnPropNumUpdate();
  void Show(int coins);

  Ref<Text> m_TxtCoin;
  Ref<Node> m_TransCoin;
  int m_CurCoinValue = 0;
};

}  // namespace Brindlecote::Game
