// Sends the game's events to TalkingData.
#pragma once

#include "platform/services/analytics/TalkingData.h"
#include "sdk/adapters/AbstractDataAdapter.h"

namespace Tovane {

class TalkingDataAdapter : public AbstractDataAdapter<TalkingDataConfig> {
 public:
  std::string_view Platform() const override { return "talkingData"; }

  void CustomEvent(std::string_view eventID, const Value& label) override {
    if (label.IsNull()) return TalkingData::TrackEvent(eventID);
    TalkingData::TrackEvent(eventID, label.ToString());
  }

  void CustomEventDic(std::string_view eventID, const ValueMap& dic) override {
    TalkingData::TrackEvent(eventID, "label", dic);
  }

 private:
  static constexpr char kChannel[] = "GP";

  bool Start(const TalkingDataConfig& settings) override {
    TalkingData::SessionStarted(settings.appId, kChannel);
    TalkingData::SetExceptionReportEnabled(true);
    return true;
  }
};

}  // namespace Tovane
