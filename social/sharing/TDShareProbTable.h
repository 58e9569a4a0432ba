// How many players, in percent, a winner is told to have left behind, by range of levels.
#pragma once

#include "res/tables/KeyedTable.h"

namespace Tovane {

struct TDShareProb {
  static constexpr char kTableName[] = "ShareProb";

  int levelMin = 0, levelMax = 0, probMin = 0, probMax = 0;

  Columns GetColumns() {
    return {{"LevelMin", &levelMin}, {"LevelMax", &levelMax}, {"ProbMin", &probMin}, {"ProbMax", &probMax}};
  }
  int Key() const { return levelMin; }
};

class TDShareProbTable : public KeyedTable<TDShareProb> {
 public:
  // A fresh draw from the level's range, with two decimals.
  static std::string GetProbByLevel(int level);
};

}  // namespace Tovane
