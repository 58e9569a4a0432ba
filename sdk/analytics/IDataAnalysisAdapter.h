// What the analytics hub asks of an adapter. Each service takes only some of it, so every operation starts as nothing.
//
// A label is a text, a number or null. Parameters keep their order, and their values may be of any kind.
#pragma once

#include "ads/AdRecords.h"
#include "sdk/AbstractSDKAdapter.h"

namespace Tovane {

class IDataAnalysisAdapter : public virtual ISDKAdapter {
 public:
  using EventNames = std::vector<std::string>;

  virtual std::string_view Platform() const = 0;

  virtual void OnAppQuit() {}
  virtual void OnAppFocus() {}
  virtual void CheckRemoteConfig() {}

  virtual void SetUserData(const ValueMap& /*dic*/) {}
  virtual void SetUserLevel(int /*level*/) {}

  virtual void LevelBegin(std::string_view /*levelID*/) {}
  virtual void LevelComplate(std::string_view /*levelID*/) {}
  virtual void LevelFailed(std::string_view /*levelID*/, std::string_view /*reason*/) {}

  virtual void CustomEvent(std::string_view /*eventID*/, const Value& /*label*/) {}
  virtual void CustomEventDic(std::string_view /*eventID*/, const ValueMap& /*dic*/) {}
  virtual void CustomValueEvent(std::string_view /*eventID*/, float /*value*/, std::string_view /*label*/,
                                const ValueMap& /*dic*/) {}
  virtual void CustomEventDurationStart(std::string_view /*eventID*/) {}
  virtual void CustomEventDuration(std::string_view /*eventID*/, int64_t /*duration*/) {}
  virtual void CustomEventMapValue(std::string_view /*key*/, std::string_view /*value*/) {}
  virtual void CustomEventMapSend(std::string_view /*eventID*/) {}
  virtual void AdRevenue(const AdRevenueData& /*data*/) {}

  virtual void AddIgnoreEvent(std::string_view /*adapterClassName*/, const EventNames& /*eventIDs*/) {}
  virtual void AddWhiteListEvent(std::string_view /*adapterClassName*/, const EventNames& /*eventIDs*/) {}
};

}  // namespace Tovane
