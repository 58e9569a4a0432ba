// Sends every event to ThinkingData, on top of the hub's common data, and the revenue of each ad as an event of its
// own.
#pragma once

#include "sdk/adapters/AbstractDataAdapter.h"

namespace Tovane {

class ThinkingDataAdapter : public AbstractDataAdapter<ThinkingDataConfig> {
 public:
  // What the attribution services are given, so that their records can be joined with these.
  static ValueMap SharedIds();

  std::string_view Platform() const override { return "thinkingdata"; }

  void CustomEvent(std::string_view eventID, const Value& label) override;
  void CustomEventDic(std::string_view eventID, const ValueMap& dic) override;
  void CustomEventDurationStart(std::string_view eventID) override;
  void CustomEventDuration(std::string_view eventID, int64_t duration) override;
  void SetUserData(const ValueMap& dic) override;
  void AdRevenue(const AdRevenueData& data) override;

 private:
  bool Start(const ThinkingDataConfig& settings) override;
};

}  // namespace Tovane
