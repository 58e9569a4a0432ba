// Which mediation platform and unit serve each named ad slot. The game ships no such table.
#pragma once

#include "res/tables/KeyedTable.h"

namespace Tovane {

struct TDAdConfig {
  static constexpr char kTableName[] = "ad_config";
  static constexpr bool kIsOptional = true;

  std::string adInterface;
  int adType = 0, platformType = 0, group = 0;
  std::string unitIDAndroid, unitIDIos;

  Columns GetColumns() {
    return {{"AdInterface", &adInterface},     {"AdType", &adType},
            {"PlatformType", &platformType},   {"Group", &group},
            {"UnitIDAndroid", &unitIDAndroid}, {"UnitIDIos", &unitIDIos}};
  }
  const std::string& Key() const { return adInterface; }
};

class TDAdConfigTable : public KeyedTable<TDAdConfig> {
 public:
  // With remote ads on, it also asks for the cloud's table, which replaces the local one and restarts the adapters.
  static TDTableMetaData GetAdMetaData();

 private:
  // The downloaded rows are in place by then.
  static void OnGetCloudTextSuccess();
  static void OnGetCloudError();
};

}  // namespace Tovane
