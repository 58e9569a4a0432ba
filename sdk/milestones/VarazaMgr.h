// Turns ad income into milestones: five a day as the day's eCPM adds up, and one for every cent of revenue.
#pragma once

#include "core/singleton/TTetherSingleton.h"
#include "sdk/milestones/LanguageThresholds.h"

namespace Tovane {

class VarazaMgr : public TTetherSingleton<VarazaMgr> {
 public:
  // Takes the five thresholds, lowest first, once a run. Throws DataError on a malformed one, and then stays off.
  void Init25(const Args& args);

  // Adds one impression's revenue, in dollars. It needs no Init25.
  void CustomEvent30(double revenue);

  int GetPassDay() const;

 private:
  void ResetDailyData();
  void OnAdECPM(int key, const Args& args);
  void CustomEvent(int index, int ecpm);

  bool m_Init = false;
  LanguageThresholds m_Thresholds;
  std::string m_NatvieCountry;
};

}  // namespace Tovane
