// The milestones of a new player: levels and videos on the first day, and the revenue so far on each day of the first
// week.
#pragma once

#include "core/singleton/TTetherSingleton.h"
#include "sdk/milestones/LanguageThresholds.h"

namespace Tovane {

class GgMgr : public TTetherSingleton<GgMgr> {
 public:
  // Takes the thresholds once a run: the first half for levels and the rest for videos, each lowest first. Throws
  // DataError on a malformed one, and then stays off.
  void Init(const Args& args);

  void UpdateLevelCount(int level);

  // Whole days since the first start; far past the first week when that cannot be read.
  int GetPassDay() const;

  // The seconds that are left of the first day; -1 when its end cannot be read.
  int GetPass24Hours() const;

 private:
  void ResetDailyData();
  void UpdateDailyEcpm();
  void OnAdECPM(int key, const Args& args);
  void OnRewardAdsSuccess();
  void OnWithDrawTaskSuccess();
  void SendReached(const LanguageThresholds& thresholds, int count, std::span<const char* const> events) const;

  bool m_Init = false;
  LanguageThresholds m_LevelThresholds, m_VideoThresholds;
  std::string m_NatvieCountry;
};

}  // namespace Tovane
