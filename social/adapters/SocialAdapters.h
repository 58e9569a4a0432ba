// The social adapters of the platforms. The game installs Android's.
#pragma once

#include "platform/services/Sharing.h"
#include "sdk/AbstractSDKAdapter.h"
#include "social/adapters/ISocialAdapter.h"

namespace Tovane {

// Shares texts and pictures and opens store pages. Leaderboards, achievements and notifications
// are not overridden, so those calls keep the empty bodies of ISocialAdapter.
class AndroidSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
 public:
  // Registers the notice that tells the player where a share went. It is a free function without a
  // pointer to this adapter, so it may be called after the adapter is gone.
  AndroidSocialAdapter();

  void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override;
  void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                 const std::string& package) override;
  void ShareImage(const std::string& title, const std::string& path) override {
    AndroidShare::sharePicture(title, path);
  }
  bool supportShare2Social() const override { return true; }

  void OpenMarketRatePage() override;
  void OpenMarketDownloadPage(const std::string& identifyer) override;
  // Takes the bare id, whereas OpenMarketDownloadPage builds a store address from it and opens
  // that.
  void RecommandApp(const std::string& appId) override { MarketHelper::openMarket(appId); }
  std::string GetMarketDetailPageURL() const override;
};

// Leaderboards and achievements, once the player is signed in.
class IOSSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
 public:
  // Gives false when GameCenter has no local player. True means only that the sign-in was started,
  // not that it succeeded.
  bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

  void ShowLeaderboardUI() override;
  void ReportScore(const std::string& leaderboard, int64_t score) override;
  void ShowAchievmentsUI() override;
  void ReportAchievementsUI(const std::string& achievementID, double progress) override;
  bool supportShare2Social() const override { return true; }
  std::string GetMarketDetailPageURL() const override;

 private:
  void OnAuthenticatedEvent(bool success);

  bool m_GameCenterState = false;
};

// For a platform that has nothing. Asking for a store page only uses up the rating prompt.
class DefauleSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
 public:
  using AbstractSDKAdapter::InitWithConfig;
  // An overload with one argument. The using declaration keeps the inherited InitWithConfig
  // visible, which this one would otherwise hide.
  bool InitWithConfig(const SDKConfig&) { return true; }

  void OpenMarketRatePage() override;
  void OpenMarketDownloadPage(const std::string&) override { OpenMarketRatePage(); }
};

}  // namespace Tovane
