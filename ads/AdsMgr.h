// The game's one way to ask for an ad. It gates the interstitials, reports every step and leaves the show to the ad
// bridge. Results come only through the callbacks.
//
//   AdsMgr::S().PlayRewardAd("LevelCoin", {this, &WinPanel::PayCoins});
#pragma once

#include <map>

#include "ads/AdRecords.h"
#include "core/singleton/TSingleton.h"
#include "sdk/AdapterList.h"

namespace Tovane {

class IPlatformAdsAdapter;

class AdsMgr : public TSingleton<AdsMgr> {
 public:
  static constexpr char KEY_NO_ADS[] = "key_noads";
  static constexpr int kAnyLevel = -1;

  AdsMgr();
  ~AdsMgr() override;

  // `successCallBack` runs at most once, for a watched video. `failedCallBack` runs when none could be shown.
  // `normalCallBack` runs when the video closes, paid or not, and at once when none is ready.
  void PlayRewardAd(const std::string& tag, OnAdDone successCallBack, Action failedCallBack = {},
                    const std::string& inter = "Reward0", Action normalCallBack = {});
  bool IsRerwardReady(const std::string& inter) const;

  // `callBack` runs only when an interstitial was shown and has closed, so nothing may wait for it.
  void PlayInterAd(const std::string& tag, OnAdDone callBack, int level, const std::string& inter = "Inter0");

  void ShowBanner(const std::string& inter);
  void HideBanner(const std::string& inter);

  // --- The interstitial gate ---

  // No interstitial shows up to the open level. Past it one waits for the cooldown since the last ad, or above the sub
  // level for the sub cooldown. kAnyLevel always passes.
  bool IsTimeShowAble(int level) const;
  void SetInterCd(int openLevel, float interCd, int subLevel, float subInterCd);

  // The same four as a text, "3|30|10|60". Those that it leaves out stay as they are.
  void InitRemoteInterCd(std::string_view remoteConfig);

  // --- The no-ads flags. A change hides the banner and sends OnNoAdModeChange; only the first is stored. ---

  bool isNoAdsMode() const { return m_IsNoAds; }
  bool isRemoteOrNoAdsMode() const { return m_IsRemoteOrNoAds; }
  bool isRemoteAllNoAdsMode() const { return m_IsRemoteAllNoAds; }
  void SetIsNoAdsMode(bool on);
  void SetIsRemoteOrNoAdsMode(bool on) { SetNoAdsFlag(m_IsRemoteOrNoAds, on); }
  void SetIsRemoteAllNoAdsMode(bool on) { SetNoAdsFlag(m_IsRemoteAllNoAds, on); }

  // --- The mediation adapters. They are started, but never asked to show anything. ---

  void Init();
  void InitSupportedAdapter(const SDKConfig& config);
  void RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& adapterConfig);
  void InitAllAdData();
  void ReInitAllAdData();

  // The ad table by group, with the eCPM of each unit's last load.
  using Groups = std::map<int, std::vector<AdsGroupInfo>>;
  const Groups& dicAdsGroup() const { return m_DicAdsGroup; }
  void InitGroupData();
  void UpdateGroupData(const std::string& unitId, double ecpm);

  int groupWaitTick() const { return m_GroupWaitTick; }
  void SetGroupTick(int tick) { m_GroupWaitTick = tick; }
  void SetAdCommonCallback(Action callback) { m_AdShowCommonCallback = std::move(callback); }

 private:
  OnAdDone OnSuccess(const char* event, const std::string& tag, OnAdDone callback);
  Action OnFailure(const char* event, const std::string& tag, Action callback);
  void SetNoAdsFlag(bool& flag, bool on);

  bool m_IsInit = false, m_IsDataInit = false;
  bool m_IsNoAds = false, m_IsRemoteOrNoAds = false, m_IsRemoteAllNoAds = false;
  int m_AdNotShowCount = 0;

  int m_InterOpenLevel = -1, m_InterSubLevel = -1;
  float m_InterCd = -1, m_SubInterCd = -1;
  float m_RecordShowTime = 0;  // When the last video paid or the last interstitial closed.

  AdapterList<IPlatformAdsAdapter> m_Adapters;
  Groups m_DicAdsGroup;
  int m_GroupWaitTick = 2;
  Action m_AdShowCommonCallback;
};

}  // namespace Tovane
