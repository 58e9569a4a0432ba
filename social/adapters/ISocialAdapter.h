// What a platform offers socially. An operation that an adapter does not override does nothing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/time/DateTime.h"
#include "sdk/AbstractSDKAdapter.h"

namespace Tovane {

class ISocialAdapter : public virtual ISDKAdapter {
 public:
  virtual void ShowLeaderboardUI() {}
  virtual void ReportScore(const std::string& /*leaderboard*/, int64_t /*score*/) {}
  virtual void ShowAchievmentsUI() {}
  virtual void ReportAchievementsUI(const std::string& /*achievementID*/, double /*progress*/) {}

  virtual void ShareTextWithURL(const std::string& /*title*/, const std::string& /*msg*/, const std::string& /*url*/) {}
  virtual void ShareTextWithURLByPackage(const std::string& /*title*/, const std::string& /*msg*/,
                                         const std::string& /*url*/, const std::string& /*package*/) {}
  virtual void ShareImage(const std::string& /*title*/, const std::string& /*path*/) {}
  virtual bool supportShare2Social() const { return false; }

  virtual void OpenMarketRatePage() {}
  virtual void OpenMarketDownloadPage(const std::string& /*identifyer*/) {}
  virtual void RecommandApp(const std::string& /*appId*/) {}
  virtual std::string GetMarketDetailPageURL() const { return ""; }

  virtual void NotificationMessage(const std::string& /*title*/, const std::string& /*message*/, DateTime /*newDate*/) {
  }
  virtual void CleanNotification() {}
};

}  // namespace Tovane
