// Receives AppsFlyer's callbacks: above all the conversion data, which say whether the install is organic.
#pragma once

#include "core/singleton/TTetherSingleton.h"
#include "platform/services/Inbox.h"
#include "platform/time/DateTime.h"

namespace Tovane {

class AppsFlyerInstance : public TTetherSingleton<AppsFlyerInstance>, public MessageReceiver {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"AppsFlyerInstance"};

  static bool IsNonOrganicUser();

  void OnWake() override;
  void OnMessage(std::string_view message, const std::string& text) override;

 private:
  void OnConversionData(const std::string& json);
  void ReportReturnTime();

  DateTime m_WokeAt;
};

}  // namespace Tovane
