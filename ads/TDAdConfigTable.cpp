#include "ads/TDAdConfigTable.h"

#include "ads/AdsMgr.h"
#include "sdk/SDKConfig.h"

namespace Tovane {

TDTableMetaData TDAdConfigTable::GetAdMetaData() {
  if (SDKConfig::S().adsConfig.isRemote) {
    FetchFromCloud({TableHelper::GetTableFilePath(TDAdConfig::kTableName)}, &OnCloudAnswer);
  }
  return metaData();
}

void TDAdConfigTable::OnCloudAnswer(bool replaced) {
  if (!replaced) return Log::e("No remote adconfig");
  AdsMgr::S().ReInitAllAdData();
}

}  // namespace Tovane
