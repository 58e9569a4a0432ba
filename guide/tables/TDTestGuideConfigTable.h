// Descriptions of test guide entries. The table loads like any other; nothing reads its fields.
#pragma once

#include "res/tables/KeyedTable.h"

namespace Tovane {

struct TDTestGuideConfig {
  static constexpr char kTableName[] = "TestGuideConfig";

  int iD = 0, lastID = 0, finishID = 0;
  bool isMask = false, isHand = false, isTapClose = false, isUI = false, isScene = false, isPause = false;
  float scale = 0;
  int callbackCount = 0;
  std::optional<std::string> tips;

  Columns GetColumns() {
    return {{"ID", &iD},
            {"LastID", &lastID},
            {"FinishID", &finishID},
            {"IsMask", &isMask},
            {"IsHand", &isHand},
            {"IsTapClose", &isTapClose},
            {"IsUI", &isUI},
            {"IsScene", &isScene},
            {"IsPause", &isPause},
            {"Scale", &scale},
            {"CallbackCount", &callbackCount},
            {"Tips", &tips}};
  }
  int Key() const { return iD; }
};

// A missing key is only a warning here: the rows describe, and nothing depends on them.
using TDTestGuideConfigTable = KeyedTable<TDTestGuideConfig>;

}  // namespace Tovane
