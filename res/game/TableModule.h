// Loads the game's tables at launch, and those that depend on the language again whenever it changes.
#pragma once

#include "core/actor/AbstractCom.h"
#include "puzzle/Game.h"
#include "res/tables/TableMgr.h"

namespace Brindlecote::Game {

class TableModule : public AbstractModule {
 public:
  // False while one of its batches runs or waits for its turn.
  bool isTableLoadFinish() const { return m_PendingBatches == 0; }

  void SwitchLanguage();

 protected:
  void OnComAwake() override;

 private:
  static TableList InitPreLoadTableMetaData();

  void Run(Routine batch);
  void OnTableLoadFinish();
  void OnLanguageSwitchLoadFinish();

  int m_PendingBatches = 0;
};

}  // namespace Brindlecote::Game
