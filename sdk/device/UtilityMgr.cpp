/*
 * Finds a ratio by the name of the device's language, in a map filled from the language groups of
 * DataAnalysisDefine.
 */
#include "sdk/device/UtilityMgr.h"

#include "core/log/Log.h"
#include "platform/device/Device.h"
#include "platform/services/Vibrator.h"
#include "sdk/analytics/DataAnalysisDefine.h"

namespace Tovane {

void UtilityMgr::InitCountryRatio() {
  for (const DataAnalysisDefine::LanguageGroup& group : DataAnalysisDefine::countryRatioDic()) {
    // try_emplace leaves an existing entry alone, so the first ratio wins and filling the map
    // twice changes nothing.
    for (std::string_view language : group.languages) ratioDic.try_emplace(std::string(language), group.ratio);
  }
}

float UtilityMgr::getRatio() {
  // Fills the map if nothing has yet.
  if (ratioDic.empty()) InitCountryRatio();
  const std::string language = EnumName(Device::Language());
  if (const auto found = ratioDic.find(language); found != ratioDic.end()) {
    Log::i("lang ==>{0}ratio ==>{1}", language, found->second);
    return found->second;
  }
  Log::i("nodic lang ==>{0}ratio ==>{1}", language, kUnlistedRatio);
  return kUnlistedRatio;
}

void UtilityMgr::Vibrate() { Vibrator::Vibrate(); }

}  // namespace Tovane
