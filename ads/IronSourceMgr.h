// The game's side of the ad bridge. It keeps a rewarded video, an interstitial and a banner loaded, shows them on
// request, and turns the Java side's messages into callbacks and analytics events.
#pragma once

#include "ads/AdRecords.h"
#include "platform/scene/Node.h"
#include "platform/services/Inbox.h"

namespace Tovane {

class IronSourceMgr : public Behaviour, public MessageReceiver {
 public:
  static constexpr char kTryLater[] = "Sorry, the video is not ready yet. Please try again later.";

  // The Java side serves every slot from the same ad.
  using AdInterface = const std::string&;

  // The one in the scene, or a new one. Messages that are sent while there is none are lost.
  static IronSourceMgr& Instance();

  // Writes to the log, whatever its level.
  static void Trace(std::string_view line);

  // Until the Java side has started, nothing is ready and a show calls nothing back.
  bool IsRewardedAdReady(AdInterface) const;
  bool IsInterstitialReady(AdInterface) const;
  void PlayRewardAd(OnAdDone rewardedCallBack, Action failedCallBack, AdInterface, Action normalCallBack);
  void PlayInterAd(OnAdDone successCallBack, Action failedCallBack, AdInterface);

  // The callbacks of each format are those of its latest show.
  void SetRewardCb(OnAdDone rewardedCallBack, Action failedCallBack, Action normalCallBack);
  void SetInterCb(OnAdDone successCallBack, Action failedCallBack);

  void LoadInterstitial() { Load(m_Inter); }
  void LoadBanner();
  void ShowBanner(AdInterface);
  void HideBanner(AdInterface);
  void DestroyBanner(AdInterface);
  void SetUserId(const std::string& userId);

  static std::string GetSdkName();
  static std::string GetMSdkName(std::string_view networkName);

  void Describe(Fields& fields) override { FIELDS(ENABLE_REWARDED_VIDEO, ENABLE_INTERSTITIAL, ENABLE_BANNER); }
  void OnWake() override;
  void OnMessage(std::string_view message, const std::string& text) override;

  bool ENABLE_REWARDED_VIDEO = true, ENABLE_INTERSTITIAL = true, ENABLE_BANNER = true;

 private:
  struct AdFormat {
    AdTypeForMax type;
    std::string_view name;  // As it stands in the names of events: "s_ads_reward_fill".

    std::string Event(std::string_view step) const;
    std::string Code() const { return std::to_string(static_cast<int>(type)); }
  };

  // A format that is loaded again after each show and each failure.
  struct FullScreenAd : AdFormat {
    int failedLoads = 0;
    int retryTimer = -1;
    bool isClicked = false;
    OnAdDone onSuccess;
    Action onFailed;
    IronSourceErrJ showError;  // Sent just ahead of the failure that it explains.
  };

  static constexpr AdFormat kBanner{AdTypeForMax::Banner, "banner"};

  bool OnRewardedMessage(std::string_view message, const std::string& text);
  bool OnInterstitialMessage(std::string_view message, const std::string& text);
  bool OnBannerMessage(std::string_view message, const std::string& text);
  bool OnStartMessage(std::string_view message, const std::string& text);

  void Load(const FullScreenAd& ad);
  void OnFill(FullScreenAd& ad, const std::string& text);
  void RetryLater(FullScreenAd& ad);
  void OnOpened(FullScreenAd& ad);
  void OnClicked(FullScreenAd& ad);
  void OnShowFailed(FullScreenAd& ad, const std::string& text);
  void OnRewarded(const std::string& text);
  void OnVideoClosed();
  void OnInterstitialClosed(const std::string& text);

  static void ReportFill(const AdFormat& format, const std::string& text);
  static void ReportLoadFailure(std::string_view event, const AdFormat& format, const std::string& text);

  bool m_Init = false;
  FullScreenAd m_Reward{{AdTypeForMax::Reward, "reward"}};
  FullScreenAd m_Inter{{AdTypeForMax::Inter, "inter"}};
  Action m_NormalRewardCb;
  IronSourcePlacementJ m_RewardPlacement, m_ClickPlacement;
};

}  // namespace Tovane
