#include "sdk/adapters/FacebookDataAdapter.h"

#include "platform/services/analytics/Facebook.h"
#include "sdk/analytics/DataAnalysisDefine.h"
#include "sdk/analytics/EventParameters.h"

namespace Tovane {
namespace {

constexpr char kDescription[] = "fb_description";
constexpr char kLevel[] = "fb_level";

// Facebook sums the values of an event, so this counts them.
constexpr float kOnce = 1;

}  // namespace

bool FacebookDataAdapter::Start(const FacebookDataConfig&) {
  if (!Facebook::IsInitialized()) Facebook::Init();
  return true;
}

void FacebookDataAdapter::CustomEvent(std::string_view eventID, const Value& label) {
  CustomEventDic(eventID, EventParameters::OfLabel(kDescription, label));
}

void FacebookDataAdapter::CustomEventDic(std::string_view eventID, const ValueMap& dic) {
  CustomValueEvent(eventID, kOnce, "", dic);
}

void FacebookDataAdapter::CustomValueEvent(std::string_view eventID, float value, std::string_view label,
                                           const ValueMap& dic) {
  if (!Facebook::IsInitialized()) return;
  Facebook::LogAppEvent(eventID, value, label.empty() ? dic : EventParameters::Merged({{kDescription, label}}, dic));
}

void FacebookDataAdapter::LevelBegin(std::string_view levelID) {
  Facebook::LogAppEvent(DataAnalysisDefine::EVENTID_STARTLEVEL, kOnce, {{kLevel, levelID}});
}

void FacebookDataAdapter::LevelComplate(std::string_view levelID) {
  Facebook::LogAppEvent(DataAnalysisDefine::EVENTID_OVERLEVEL, kOnce, {{kLevel, levelID}});
}

void FacebookDataAdapter::LevelFailed(std::string_view levelID, std::string_view reason) {
  Facebook::LogAppEvent(DataAnalysisDefine::EVENTID_DYING, kOnce, {{kLevel, levelID}, {kDescription, reason}});
}

}  // namespace Tovane
