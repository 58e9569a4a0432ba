// Texts to draw from at random, and the platform's ids of leaderboards.
#pragma once

#include "res/tables/KeyedTable.h"

namespace Tovane {

// "share_en_Count" holds how many variants there are, and "share_en_0" the first of them.
struct TDSocialAdapter {
  static constexpr char kTableName[] = "social_adapter";

  std::string id, param1, param2;

  Columns GetColumns() { return {{"Id", &id}, {"Param1", &param1}, {"Param2", &param2}}; }
  const std::string& Key() const { return id; }
};

class TDSocialAdapterTable : public KeyedTable<TDSocialAdapter> {
 public:
  // Callers probe for rows, so a missing one is no cause for a warning.
  static const TDSocialAdapter* GetData(std::string_view id) { return Find(id); }
};

}  // namespace Tovane
