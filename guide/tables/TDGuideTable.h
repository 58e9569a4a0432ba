// The guides: one row each, with the triggers that start it, those that skip it and the guide it waits for.
#pragma once

#include "res/tables/KeyedTable.h"

namespace Tovane {

struct TDGuide {
  static constexpr char kTableName[] = "guide";

  int id = 0;
  std::optional<std::string> trigger, commonParam, jumpTrigger;
  int requireGuideId = 0;  // 0 or less: none.

  Columns GetColumns() {
    return {{"Id", &id},
            {"Trigger", &trigger},
            {"CommonParam", &commonParam},
            {"RequireGuideId", &requireGuideId},
            {"JumpTrigger", &jumpTrigger}};
  }
  int Key() const { return id; }
};

class TDGuideTable : public KeyedTable<TDGuide> {
 public:
  // The flow asks only for ids that it took from the tables, so a missing one means they disagree.
  static const TDGuide* GetData(int key);
};

}  // namespace Tovane
