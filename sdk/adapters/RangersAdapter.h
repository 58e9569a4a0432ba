// Sends the game's events to AppLog.
#pragma once

#include "sdk/adapters/AbstractDataAdapter.h"
#include "sdk/adapters/RangersClient.h"

namespace Tovane {

class RangersAdapter : public AbstractDataAdapter<RangersConfig> {
 public:
  std::string_view Platform() const override { return "rangers"; }

  void CustomEvent(std::string_view eventID, const Value& label) override {
    CustomEventDic(eventID, label.IsNull() ? ValueMap{{"null", "null"}} : ValueMap{{"label", label}});
  }

  void CustomEventDic(std::string_view eventID, const ValueMap& dic) override {
    RangersClientMgr::S().GetInstance().SendEvent(eventID, &dic);
  }

 private:
  bool Start(const RangersConfig& settings) override {
    if (settings.appId.empty()) return false;
    RangersClientMgr::S().GetInstance().InitConf(settings.appId, settings.channel);
    return true;
  }
};

}  // namespace Tovane
