// Starts AppsFlyer and sends it the few milestones on its white list, with every value as a text.
#pragma once

#include "sdk/adapters/AbstractDataAdapter.h"

namespace Tovane {

class AppsflyerDataAdapter : public AbstractDataAdapter<AppsflyerConfig>, public EventWhiteList {
 public:
  static constexpr std::string_view kPlatform = "appsflyer";

  std::string_view Platform() const override { return kPlatform; }
  int GetPriorityScore() const override { return 0; }

  void CustomEvent(std::string_view eventID, const Value& label) override;
  void CustomEventDic(std::string_view eventID, const ValueMap& dic) override;
  void CustomValueEvent(std::string_view eventID, float value, std::string_view label, const ValueMap& dic) override;

  void AddIgnoreEvent(std::string_view, const EventNames&) override { throw NotImplementedError(__func__); }
  void AddWhiteListEvent(std::string_view, const EventNames&) override { throw NotImplementedError(__func__); }

 private:
  bool Start(const AppsflyerConfig& settings) override;
};

}  // namespace Tovane
