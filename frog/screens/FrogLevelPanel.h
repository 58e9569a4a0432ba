// The frog's level select: two pages of ten level buttons. A passed level starts the frog mode there; the next one is
// unlocked by a video, and then starts at once; later ones are locked.
#pragma once

#include "screens/levels/LevelGrid.h"

namespace Brindlecote::Game {

class FrogLevelItem : public AbstractLevelItem {
 protected:
  int CurrentLevel() const override;
  int UnlockedLevel() const override;
  void Choose(int level) override;
  void Unlock(int level) override;

 private:
  void Unlocked(int level);
};

class FrogLevelPanel : public AbstractLevelPanel {
 protected:
  void OnPanelOpen(const Args& args) override;
  void OnBtnBackCB() override;
};

}  // namespace Brindlecote::Game
