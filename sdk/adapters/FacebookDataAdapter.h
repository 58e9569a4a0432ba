// Logs the game's events as Facebook app events. Those that come before the SDK is ready are lost.
#pragma once

#include "sdk/adapters/AbstractDataAdapter.h"

namespace Tovane {

class FacebookDataAdapter : public AbstractDataAdapter<FacebookDataConfig> {
 public:
  std::string_view Platform() const override { return "facebook"; }
  int GetPriorityScore() const override { return 0; }

  void CustomEvent(std::string_view eventID, const Value& label) override;
  void CustomEventDic(std::string_view eventID, const ValueMap& dic) override;
  void CustomValueEvent(std::string_view eventID, float value, std::string_view label, const ValueMap& dic) override;

  // These three do not wait for the SDK.
  void LevelBegin(std::string_view levelID) override;
  void LevelComplate(std::string_view levelID) override;
  void LevelFailed(std::string_view levelID, std::string_view reason) override;

 private:
  bool Start(const FacebookDataConfig& settings) override;
};

}  // namespace Tovane
