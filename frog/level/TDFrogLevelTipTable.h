// The hint pictures of the frog levels, by level number: "Sprites/tip/Frog/" + TipImg.
#pragma once

#include "puzzle/Game.h"
#include "res/tables/KeyedTable.h"

namespace Brindlecote::Game {

struct TDFrogLevelTip {
  static constexpr char kTableName[] = "FrogLevelTip";

  int iD = 0;
  std::string tipImg;

  Columns GetColumns() { return {{"ID", &iD}, {"TipImg", &tipImg}}; }
  int Key() const { return iD; }
};

using TDFrogLevelTipTable = KeyedTable<TDFrogLevelTip>;

}  // namespace Brindlecote::Game
