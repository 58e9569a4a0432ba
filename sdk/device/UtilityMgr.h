// What a player of the device's language is worth to the ads, relative to the best, and the device's buzz.
#pragma once

#include <map>
#include <string>

#include "core/singleton/TSingleton.h"

namespace Tovane {

class UtilityMgr : public TSingleton<UtilityMgr> {
 public:
  static constexpr float kUnlistedRatio = 0.1f;

  void OnSingletonInit() override { InitCountryRatio(); }

  // A language listed under two ratios keeps the first.
  void InitCountryRatio();
  // By the device's language ("Dutch", "ChineseTraditional"); kUnlistedRatio for one that no ratio lists.
  float getRatio();
  void Vibrate();

  std::map<std::string, float> ratioDic;
  std::map<std::string, float> ECPM_RATIO_DIC;
};

}  // namespace Tovane
