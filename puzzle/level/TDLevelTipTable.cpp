#include "puzzle/level/TDLevelTipTable.h"

#include "platform/device/Device.h"
#include "res/config/AppConfig.h"

namespace Brindlecote::Game {

// Picks the metadata of the hint table; with cloud levels on, it first requests the localized file
// and the common one, under the application version's folder.
TDTableMetaData TDLevelTipTable::GetTipMetaData() {
  if (AppConfig::S().isCloudLevel()) {
    const auto cloudFile = [](std::string_view name) {
      return Format("{0}/tip/{1}.txt", Device::kApplicationVersion, name);
    };
    FetchFromCloud({cloudFile(metaData().LocalizedName()), cloudFile(TDLevelTip::kTableName)});
  }
  return metaData().Localized();
}

}  // namespace Brindlecote::Game
