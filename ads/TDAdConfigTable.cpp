/*
 * Returns the ad table's metadata and, with remote ads on, starts a download; one that replaced
 * nothing is just logged, and the adapters keep the rows they have.
 */
#include "ads/TDAdConfigTable.h"

#include "ads/AdsMgr.h"
#include "sdk/SDKConfig.h"

namespace Tovane {

TDTableMetaData TDAdConfigTable::GetAdMetaData() {
  if (SDKConfig::S().adsConfig.isRemote) {
    FetchFromCloud({TableHelper::GetTableFilePath(TDAdConfig::kTableName)},
                   {kNoOwner, [](bool replaced) { replaced ? OnGetCloudTextSuccess() : OnGetCloudError(); }});
  }
  return metaData();
}

void TDAdConfigTable::OnGetCloudTextSuccess() { AdsMgr::S().ReInitAllAdData(); }

void TDAdConfigTable::OnGetCloudError() { Log::e("No remote adconfig"); }

}  // namespace Tovane
