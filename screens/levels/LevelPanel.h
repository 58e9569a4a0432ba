// The snake's level select. It opens on the chapter map (MapView); the grid of all levels takes the landscape's place
// at a tap, and is only built then.
#pragma once

#include "screens/levels/LevelGrid.h"

namespace Brindlecote::Game {

class LevelItem : public AbstractLevelItem {
 protected:
  int CurrentLevel() const override;
  int UnlockedLevel() const override;
  void Choose(int level) override;
  void Unlock(int level) override;
};

class LevelPanel : public AbstractLevelPanel {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  void ShowGrid(bool show);
  void OnBtnAddCoin();

  Ref<Node> m_Landscape, m_Grid;
  Ref<Button> m_BtnGrid, m_BtnLandscape, m_btnAddCoin;
};

}  // namespace Brindlecote::Game
