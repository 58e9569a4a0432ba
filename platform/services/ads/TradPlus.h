// Stands in for the TradPlus mediation SDK. Every call is a line in the journal under "TradPlus" (the app key never
// is). Like the real one it answers on a thread of its own: each notice reaches every subscriber of its format from a
// worker, so a subscriber must carry it to the main thread itself. It obeys the settings' "ads" as the ad bridge's
// stand-in does: loads fill at once from the network "AppLovin", "no-fill" fails them with 204, "show-fails" fails a
// show with -4205, and a show raises the placeholder card. Interstitials find no fill unless "ads.interstitial" is on.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/scene/Node.h"
#include "platform/scene/Worker.h"

namespace Tovane {

// What a banner or a native ad is loaded with.
struct TradPlusViewSettings {
  std::string position = "bottom_center";
  int x = 0, y = 0, width = 0, height = 0;
  std::string className;              // A layout of the app's; empty for none.
  std::optional<bool> closeAutoShow;  // Banners only.
  ValueMap customMap, localParams;
};

// The notices of one format, each with the unit id and the ad information; a failed load carries an error instead,
// a failed show and a failed layer carry both.
struct TradPlusNotices {
  using Notice = std::function<void(const std::string& unitId, const ValueMap& adInfo)>;
  using ErrorNotice = std::function<void(const std::string& unitId, const ValueMap& adInfo, const ValueMap& error)>;
  using LoadFailure = std::function<void(const std::string& unitId, const ValueMap& error)>;

  Notice loaded, impression, clicked, closed, reward;
  LoadFailure loadFailed;
  ErrorNotice showFailed, oneLayerLoadFailed;
};

class TradPlus : public Object {
 public:
  enum class Format { Interstitial, RewardVideo, Banner, Native };

  static TradPlus& S();

  // Hears the format's notices for as long as the subscription is kept; once it is dropped, no notice of it starts.
  // Any thread.
  using Subscription = std::shared_ptr<void>;
  Subscription Subscribe(Format format, TradPlusNotices notices);

  // `finished` is told on the SDK's thread.
  void Init(const std::string& appKey, std::function<void(bool success)> finished);

  void LoadInterstitial(const std::string& unitId);
  bool InterstitialReady(const std::string& unitId);
  void ShowInterstitial(const std::string& unitId, const std::string& sceneId);

  void LoadRewardVideo(const std::string& unitId);
  bool RewardVideoReady(const std::string& unitId);
  void ShowRewardVideo(const std::string& unitId, const std::string& sceneId);

  // A banner shows what it loaded; it is gone once destroyed.
  void LoadBanner(const std::string& unitId, const std::string& sceneId, const TradPlusViewSettings& settings);
  void ShowBanner(const std::string& unitId, const std::string& sceneId);
  void DestroyBanner(const std::string& unitId);

  void LoadNative(const std::string& unitId, const TradPlusViewSettings& settings);
  bool NativeReady(const std::string& unitId);
  void ShowNative(const std::string& unitId, const std::string& sceneId, const std::string& className);
  void HideNative(const std::string& unitId);
  void DestroyNative(const std::string& unitId);

 private:
  using Loaded = std::map<std::string, ValueMap>;
  using Notify = std::function<void(const TradPlusNotices&)>;

  void Note(std::string_view call, Args args = {}) const;
  std::optional<ValueMap> Auction(Format format, const std::string& unitId);
  void Load(Format format, const std::string& unitId);
  bool IsReady(Format format, const std::string& unitId) const;
  void ShowFullScreen(Format format, const std::string& unitId);
  void ShowView(Format format, const std::string& unitId);
  void CloseView(Format format, const std::string& unitId);
  // In order, each notice on a worker of its own, a frame apart: the game takes what arrives in one frame newest first.
  void Deliver(Format format, std::vector<Notify> notices);
  void DeliverNext();

  // Shared with the subscriptions, which may outlive the SDK.
  struct Subscribers {
    std::mutex lock;
    std::map<int, std::pair<Format, TradPlusNotices>> byId;
    int lastId = 0;
  };
  std::shared_ptr<Subscribers> m_Subscribers = std::make_shared<Subscribers>();

  std::map<Format, Loaded> m_Loaded;
  std::map<Format, std::map<std::string, ValueMap>> m_Shown;  // Banners and native ads on the screen.
  std::deque<std::pair<Format, Notify>> m_Queue;
  bool m_IsDelivering = false;
  std::vector<std::unique_ptr<Worker>> m_Workers;
  int m_Auctions = 0;
  Ref<Node> m_Card;
};

}  // namespace Tovane
