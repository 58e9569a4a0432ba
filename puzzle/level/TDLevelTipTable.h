// The hint pictures of the numbered levels. A language whose levels come in another order has a table of its own.
#pragma once

#include "puzzle/Game.h"
#include "res/tables/KeyedTable.h"

namespace Brindlecote::Game {

struct TDLevelTip {
  static constexpr char kTableName[] = "LevelTip";

  int iD = 0;
  std::string tipImg;

  Columns GetColumns() { return {{"ID", &iD}, {"TipImg", &tipImg}}; }
  int Key() const { return iD; }
};

class TDLevelTipTable : public KeyedTable<TDLevelTip> {
 public:
  // The current language's table, or else the common one. With cloud levels on, the cloud is asked for the same two.
  static TDTableMetaData GetTipMetaData();
};

}  // namespace Brindlecote::Game
