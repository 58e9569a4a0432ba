/*
 * Keeps the ad-table rows of one platform, indexed by slot name and filled on first use, and
 * builds the handlers and ad unit lookups from them.
 */
#include "ads/IPlatformAdsAdapter.h"

namespace Tovane {

std::string IPlatformAdsAdapter::GetAdUnitId(AdInterface adInterface) {
  const Rows& rows = DicConf();
  if (const auto row = rows.find(adInterface); row != rows.end()) return row->second.unitIDAndroid;
  Log::e("No ad unit for the interface {0}", adInterface);
  return adInterface + ":null";
}

void IPlatformAdsAdapter::InitConfDic() {
  m_DicConf.clear();
  for (const TDAdConfig& row : TDAdConfigTable::dataList()) {
    // If two rows name the same slot, the later one wins.
    if (row.platformType == m_PlatformType) m_DicConf[row.adInterface] = row;
  }
}

void IPlatformAdsAdapter::MakeHandlers(const std::map<int, HandlerMaker>& byFormat) {
  for (const auto& [adInterface, row] : DicConf()) {
    const auto maker = byFormat.find(row.adType);
    // A slot that already has a handler is skipped, so after InitConfDic it keeps the handler made
    // from its earlier row.
    if (maker == byFormat.end() || m_DicHander.contains(adInterface)) continue;
    m_DicHander[adInterface] = maker->second(row);
  }
}

const IPlatformAdsAdapter::Rows& IPlatformAdsAdapter::DicConf() {
  if (m_DicConf.empty()) InitConfDic();
  return m_DicConf;
}

}  // namespace Tovane
