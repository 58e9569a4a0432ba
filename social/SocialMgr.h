// The game's one way to share, to open store pages and to reach leaderboards. It forwards to the platform's adapter and
// keeps the books: the share count, the analytics, and the play time that the rating prompt goes by.
#pragma once

#include <optional>

#include "core/singleton/TSingleton.h"
#include "platform/base/Value.h"
#include "social/adapters/ISocialAdapter.h"

namespace Tovane {

class SocialMgr : public TSingleton<SocialMgr>, public ISocialAdapter {
 public:
  static constexpr char RATE_RECORD_KEY[] = "record_rate_1202";
  static constexpr char APP_RUNTIME_RECORD_KEY[] = "record_runtime_12143";
  static constexpr char SHARE_TIME_RECORD_KEY[] = "share_key100";
  static constexpr char ANDROID_FACEBOOK_PACKAGE[] = "com.facebook.katana";
  static constexpr char ANDROID_INSTAGRAM_PACKAGE[] = "com.instagram.android";
  static constexpr char ANDROID_TWITTER_PACKAGE[] = "com.twitter.android";

  SocialMgr();

  // Starts counting play time. It waits for the network, but the screens do not: whatever needs the adapter sooner
  // installs it.
  void Init();

  void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override;
  void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                 const std::string& package) override;
  // No platform reports the end of a share, so OnShareImageFinish simply follows five seconds later.
  void ShareImage(const std::string& title, const std::string& path) override;
  void OpenMarketRatePage() override;
  void OpenMarketDownloadPage(const std::string& identifyer) override;

  bool supportShare2Social() const override { return Adapter().supportShare2Social(); }
  std::string GetMarketDetailPageURL() const override { return Adapter().GetMarketDetailPageURL(); }
  void RecommandApp(const std::string& appId) override { Adapter().RecommandApp(appId); }
  void ShowLeaderboardUI() override { Adapter().ShowLeaderboardUI(); }
  void ReportScore(const std::string& leaderboard, int64_t score) override {
    Adapter().ReportScore(leaderboard, score);
  }
  void ShowAchievmentsUI() override { Adapter().ShowAchievmentsUI(); }
  void ReportAchievementsUI(const std::string& id, double progress) override {
    Adapter().ReportAchievementsUI(id, progress);
  }
  void NotificationMessage(const std::string& title, const std::string& message, DateTime newDate) override {
    Adapter().NotificationMessage(title, message, newDate);
  }
  void CleanNotification() override { Adapter().CleanNotification(); }

  // How many texts were ever shared.
  int GetShareTime() const;

  // Seconds with the focus, over all runs.
  float GetGameTotalPlayingTime() const;

  // The prompt is due after every twenty minutes of play, until the store's rating page has been shown.
  bool NeedShowRatePanel() const;
  void RecordOpenRatePanel();
  void RecordShowRatePanel();

  // One of the variants that the table "social_adapter" has under that prefix, in the current language if it can.
  std::optional<std::string> GetRandomLanguageConfig(const std::string& prefix) const;

 private:
  ISocialAdapter& Adapter() const;
  void CountTextShare();
  void OnApplicationFocusChange(int key, const Args& args);

  mutable std::unique_ptr<ISocialAdapter> m_Adapter;
  int64_t m_StartRunningSecond;
};

}  // namespace Tovane
