/*
 * Keeps the day's eCPM sum and the revenue not yet sent in the key-value store, so both outlast a
 * restart. Init25 settles the first start, clears the data of a past day, reads the thresholds and
 * then listens for OnAdECPM, whose handler adds to the sum and reports through CustomEvent. A
 * timer repeats ResetDailyData, so a new day also begins during play. CustomEvent30 works on its
 * own stored total and needs none of this.
 */
#include "sdk/milestones/VarazaMgr.h"

#include "core/events/EventSystem.h"
#include "core/helpers/Parsers.h"
#include "core/helpers/Texts.h"
#include "core/time/Timer.h"
#include "sdk/SDKEventID.h"
#include "sdk/analytics/DataAnalysisDefine.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/analytics/EventParameters.h"
#include "sdk/milestones/MilestoneDays.h"
#include "sdk/remote/FirebaseMgr.h"

namespace Tovane {
namespace {

using namespace DataAnalysisDefine;

constexpr char kFirstStartKey[] = "varaza_first_start_day";
constexpr char kDayKey[] = "varaza_pass_day";
constexpr char kEcpmTodayKey[] = "varaza_ecpm_today";
constexpr char kReportedIndexKey[] = "varaza_ecpm_index";
constexpr char kRevenueKey[] = "varaza_revenue_total_new";

// Indexed like the thresholds, lowest first: in a ladder of 32, 46, 65, 96 and 162, index 0 is 32
// and sends the Top50 event.
constexpr std::array kMilestones{AdLTV_OneDay_Top50Percent, AdLTV_OneDay_Top40Percent, AdLTV_OneDay_Top30Percent,
                                 AdLTV_OneDay_Top20Percent, AdLTV_OneDay_Top10Percent};
constexpr float kRevenueStep = 0.01f;

double UnreportedRevenue() try {
  return GameExtensions::Parse2Double(KeyValueStore::GetString(kRevenueKey, "0"));
} catch (const DataError&) {
  return 0;
}

}  // namespace

void VarazaMgr::Init25(const Args& args) {
  if (m_Init) return;
  if (!MilestoneDays::StoredMoment(kFirstStartKey, std::nullopt)) {
    MilestoneDays::StoreMoment(kFirstStartKey, Clock::LocalNow());
    KeyValueStore::DeleteKey(kDayKey);  // It was counted from a start that is lost.
  }
  ResetDailyData();

  for (const Value& text : args) Log::i("Daily eCPM threshold: {0}", text);
  // Parse can throw, so it runs before the registration, the timer and m_Init: a failed call
  // leaves none of them behind.
  m_Thresholds.Parse(args, m_NatvieCountry);

  EventSystem::S().Register(SDKEventID::OnAdECPM, {this, &VarazaMgr::OnAdECPM});
  Timer::S().Post2Really({this, &VarazaMgr::ResetDailyData}, MilestoneDays::kCheckSeconds, Timer::kForever);
  m_Init = true;
}

int VarazaMgr::GetPassDay() const { return MilestoneDays::DaysSince(kFirstStartKey).value_or(0); }

void VarazaMgr::ResetDailyData() {
  if (!MilestoneDays::AdvanceTo(kDayKey, GetPassDay())) return;
  KeyValueStore::SetFloat(kEcpmTodayKey, 0);
  // -1 means that no threshold has been reported today, so index 0 is open again.
  KeyValueStore::SetInt(kReportedIndexKey, -1);
}

// An ad earns one milestone at most, however many thresholds it passes.
void VarazaMgr::OnAdECPM(int, const Args& args) {
  if (m_Thresholds.empty() || ArgAt(args, 0).IsNull()) return;
  const float sum = KeyValueStore::GetFloat(kEcpmTodayKey) + Helper::String2Float(args[0].ToString());
  KeyValueStore::SetFloat(kEcpmTodayKey, sum);

  const int reported = KeyValueStore::GetInt(kReportedIndexKey, -1);
  const std::span<const int> thresholds = m_Thresholds.OfPlayer(m_NatvieCountry);
  for (int index = 0; index < std::ssize(thresholds); ++index) {
    // With thresholds 32 and 46 and a sum of 50, this ad reports index 0. The next ad skips index
    // 0 as reported and sends index 1, even if it adds little.
    if (index <= reported || sum < static_cast<float>(thresholds[index])) continue;
    KeyValueStore::SetInt(kReportedIndexKey, index);
    return CustomEvent(index, thresholds[index]);
  }
}

void VarazaMgr::CustomEvent(int index, int ecpm) {
  if (index >= std::ssize(kMilestones)) return;
  FirebaseMgr::S().CustomEventWithVaraza25(kMilestones[index], ecpm);
  DataAnalysisMgr::S().CustomEventWithAppsflyer(kMilestones[index]);
}

void VarazaMgr::CustomEvent30(double revenue) {
  const double total = UnreportedRevenue() + revenue;
  if (total < kRevenueStep) return KeyValueStore::SetString(kRevenueKey, EventParameters::NumberText(total));

  // The whole total goes out as one event and the count restarts at 0: 0.004 kept plus 0.007 new
  // sends 0.011.
  FirebaseMgr::S().CustomEventWithVaraza30(total);
  DataAnalysisMgr::S().CustomEventWithAppsflyer(Total_Ads_Revenue_001);
  KeyValueStore::SetString(kRevenueKey, "0");
}

}  // namespace Tovane
