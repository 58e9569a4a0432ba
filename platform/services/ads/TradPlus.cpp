#include "platform/services/ads/TradPlus.h"

#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/data/Settings.h"
#include "platform/services/Inbox.h"
#include "platform/services/ads/AdCard.h"
#include "platform/services/ads/PtSourceLoader.h"
#include "platform/storage/Journal.h"

namespace Tovane {
namespace {

using Outcome = AdSettings::Outcome;

constexpr char kService[] = "TradPlus";
constexpr char kNetwork[] = "AppLovin";
constexpr int kNoFillCode = 204, kCannotShowCode = -4205;
// More than a frame, so that the notices of one show reach the game in separate frames.
constexpr double kNoticeGap = 0.02;

constexpr AdCard::Showing kWatchedVideo{.isRewarded = true, .seconds = 3, .closesAfter = 3};
// Differs from a watched video only in closing after 1 instead of 3. The missing reward does not
// follow from these numbers: ShowFullScreen decides it from the outcome.
constexpr AdCard::Showing kSkippedVideo{.isRewarded = true, .seconds = 3, .closesAfter = 1};
constexpr AdCard::Showing kInterstitial{.isRewarded = false, .seconds = 1, .closesAfter = 1};

// Asks the settings anew on each call, so code that needs one consistent answer over time must
// keep it, as ShowFullScreen does with the outcome.
AdSettings Chosen() { return Settings::Read<AdSettings>("ads"); }

ValueMap Error(int code, std::string_view message) { return {{"errorCode", code}, {"errorMsg", message}}; }

Value ToValue(const TradPlusViewSettings& settings) {
  ValueMap map{{"position", settings.position}, {"x", settings.x},           {"y", settings.y},
               {"width", settings.width},       {"height", settings.height}, {"className", settings.className}};
  // Left out when unset, so the journal tells "not given" from false.
  if (settings.closeAutoShow) map.Set("closeAutoShow", *settings.closeAutoShow);
  map.Set("customMap", settings.customMap);
  map.Set("localParams", settings.localParams);
  return map;
}

}  // namespace

TradPlus& TradPlus::S() { return Global<TradPlus>(); }

void TradPlus::Note(std::string_view call, Args args) const { Journal::Record(kService, call, std::move(args)); }

// The handle points at nothing and exists for its deleter, which shared_ptr runs even for a null
// pointer once the last copy is gone. A live subscription therefore still tests as null.
TradPlus::Subscription TradPlus::Subscribe(Format format, TradPlusNotices notices) {
  const std::lock_guard lock(m_Subscribers->lock);
  // Ids rise from 1 and are not reused, so a deleter can only remove its own entry. The map sorts
  // by id, which makes subscribers hear a notice in the order they subscribed.
  const int id = ++m_Subscribers->lastId;
  m_Subscribers->byId.emplace(id, std::pair{format, std::move(notices)});
  // The weak pointer keeps a subscription from holding the list alive; if the list is already
  // gone, dropping the handle does nothing.
  return {nullptr, [subscribers = std::weak_ptr(m_Subscribers), id](void*) {
            if (const std::shared_ptr<Subscribers> list = subscribers.lock()) {
              const std::lock_guard lock(list->lock);
              list->byId.erase(id);
            }
          }};
}

void TradPlus::Deliver(Format format, std::vector<Notify> notices) {
  for (Notify& notify : notices) m_Queue.emplace_back(format, std::move(notify));
  // Only the call that turns the flag on starts the chain of posts. Later calls just add to the
  // queue; a second chain would break the gap between notices.
  if (!std::exchange(m_IsDelivering, true)) Inbox::Post({this, &TradPlus::DeliverNext});
}

// Sends one notice and posts itself again, even after the last one. With two queued, the first
// goes at once, the second 0.02 seconds later, and a third run finds the queue empty and clears
// the flag. A notice queued before that third run thus still keeps its distance.
void TradPlus::DeliverNext() {
  if (m_Queue.empty()) {
    m_IsDelivering = false;
    return;
  }
  const Format format = m_Queue.front().first;
  const Notify notify = std::move(m_Queue.front().second);
  m_Queue.pop_front();
  // Finished workers are cleared only here and in Init, so the last few stay in the list until the
  // next notice or Init.
  std::erase_if(m_Workers, [](const std::unique_ptr<Worker>& worker) { return worker->Done(); });
  // The worker holds its own reference to the list. It copies the matching subscribers under the
  // lock and calls them after releasing it, so a notice may itself subscribe or drop a
  // subscription without deadlocking on the mutex.
  m_Workers.push_back(std::make_unique<Worker>([subscribers = m_Subscribers, format, notify] {
    std::vector<TradPlusNotices> listening;
    {
      const std::lock_guard lock(subscribers->lock);
      for (const auto& [id, subscriber] : subscribers->byId) {
        if (subscriber.first == format) listening.push_back(subscriber.second);
      }
    }
    for (const TradPlusNotices& subscriber : listening) notify(subscriber);
  }));
  Inbox::Post({this, &TradPlus::DeliverNext}, kNoticeGap);
}

void TradPlus::Init(const std::string& appKey, std::function<void(bool)> finished) {
  Note(__func__);
  // Success means no more than that the key is not empty. The answer gets a worker directly and
  // bypasses the queue, so it has no fixed order against notices.
  const bool hasKey = !appKey.empty();
  std::erase_if(m_Workers, [](const std::unique_ptr<Worker>& worker) { return worker->Done(); });
  m_Workers.push_back(std::make_unique<Worker>([finished = std::move(finished), hasKey] {
    if (finished) finished(hasKey);
  }));
}

// The ad information of a fill, or none for "no-fill". An ad that reports no revenue has no exact eCPM.
std::optional<ValueMap> TradPlus::Auction(Format format, const std::string& unitId) {
  const AdSettings settings = Chosen();
  if (settings.outcome == Outcome::NoFill || (format == Format::Interstitial && !settings.interstitial)) {
    return std::nullopt;
  }
  // Only fills advance the counter, since no-fill has returned above: the ids run local-1, local-2
  // and so on, across all formats.
  ValueMap info{
      {"tpAdUnitId", unitId}, {"adSourceName", kNetwork}, {"adSourceId", Tovane::Format("local-{0}", ++m_Auctions)}};
  // eCPM is revenue per thousand impressions: the default 0.0125 dollars gives 12.5.
  if (settings.revenue) info.Set("ecpmExact", *settings.revenue * 1000);
  info.Set("ecpmPrecision", "exact");
  return info;
}

void TradPlus::Load(Format format, const std::string& unitId) {
  std::optional<ValueMap> ad = Auction(format, unitId);
  if (!ad) {
    return Deliver(format, {[unitId](const TradPlusNotices& to) {
                     if (to.loadFailed) to.loadFailed(unitId, Error(kNoFillCode, "No Fill"));
                   }});
  }
  // Stored before the notice is queued, so a subscriber told of the load finds the ad in place. A
  // new fill replaces the unit's earlier ad, while a failed load leaves it there.
  m_Loaded[format][unitId] = *ad;
  Deliver(format, {[unitId, ad = *ad](const TradPlusNotices& to) {
            if (to.loaded) to.loaded(unitId, ad);
          }});
}

// While a card is held in m_Card, nothing counts as ready, whatever its format, because a
// full-screen show would fail then.
bool TradPlus::IsReady(Format format, const std::string& unitId) const {
  const auto loaded = m_Loaded.find(format);
  return loaded != m_Loaded.end() && loaded->second.contains(unitId) && !m_Card;
}

// A full-screen ad is good for one show. It reports what a real one would, in the order a real one does.
void TradPlus::ShowFullScreen(Format format, const std::string& unitId) {
  Loaded& loaded = m_Loaded[format];
  const auto found = loaded.find(unitId);
  // Read once and captured below, so changing the settings while the card is up does not change
  // whether the reward is given.
  const Outcome outcome = Chosen().outcome;
  const bool wasLoaded = found != loaded.end();
  // Copied because the entry is erased next. The ad is spent even if the show then fails, so the
  // game must load again.
  const ValueMap ad = wasLoaded ? found->second : ValueMap{{"tpAdUnitId", unitId}};
  if (wasLoaded) loaded.erase(found);
  if (!wasLoaded || m_Card || outcome == Outcome::ShowFails) {
    return Deliver(format, {[unitId, ad](const TradPlusNotices& to) {
                     if (to.showFailed) to.showFailed(unitId, ad, Error(kCannotShowCode, "The ad could not be shown"));
                   }});
  }

  const bool isVideo = format == Format::RewardVideo;
  // Only Skipped shortens a video. A clicked one runs as a watched one does and also earns the
  // reward.
  const AdCard::Showing showing = !isVideo                      ? kInterstitial
                                  : outcome == Outcome::Skipped ? kSkippedVideo
                                                                : kWatchedVideo;
  m_Card = &AdCard::Show(showing, {this, [this, format, unitId, ad, isVideo, outcome] {
                                     std::vector<Notify> closing;
                                     // The reward is queued ahead of the closing, so a game that
                                     // settles up on "closed" has already been sent it.
                                     if (isVideo && outcome != Outcome::Skipped) {
                                       closing.push_back([unitId, ad](const TradPlusNotices& to) {
                                         if (to.reward) to.reward(unitId, ad);
                                       });
                                     }
                                     closing.push_back([unitId, ad](const TradPlusNotices& to) {
                                       if (to.closed) to.closed(unitId, ad);
                                     });
                                     Deliver(format, std::move(closing));
                                   }});
  std::vector<Notify> opening{[unitId, ad](const TradPlusNotices& to) {
    if (to.impression) to.impression(unitId, ad);
  }};
  if (outcome == Outcome::Clicked) {
    opening.push_back([unitId, ad](const TradPlusNotices& to) {
      if (to.clicked) to.clicked(unitId, ad);
    });
  }
  Deliver(format, std::move(opening));
}

// Shows a banner or native ad without a card. The ad stays in m_Loaded, so it can be shown again
// after closing.
void TradPlus::ShowView(Format format, const std::string& unitId) {
  const auto loaded = m_Loaded[format].find(unitId);
  if (loaded == m_Loaded[format].end() || Chosen().outcome == Outcome::ShowFails) {
    const ValueMap ad{{"tpAdUnitId", unitId}};
    return Deliver(format, {[unitId, ad](const TradPlusNotices& to) {
                     if (to.showFailed) to.showFailed(unitId, ad, Error(kCannotShowCode, "The ad could not be shown"));
                   }});
  }
  // A unit already on screen is left alone and sends no second impression. The copy kept here is
  // what "closed" will report, even if a newer ad has loaded since.
  if (!m_Shown[format].emplace(unitId, loaded->second).second) return;
  std::vector<Notify> shown{[unitId, ad = loaded->second](const TradPlusNotices& to) {
    if (to.impression) to.impression(unitId, ad);
  }};
  if (Chosen().outcome == Outcome::Clicked) {
    shown.push_back([unitId, ad = loaded->second](const TradPlusNotices& to) {
      if (to.clicked) to.clicked(unitId, ad);
    });
  }
  Deliver(format, std::move(shown));
}

void TradPlus::CloseView(Format format, const std::string& unitId) {
  const auto shown = m_Shown[format].find(unitId);
  if (shown == m_Shown[format].end()) return;
  // The closure copies the information when it is built, which must happen before the erase below.
  // A unit that is not shown sends nothing.
  Deliver(format, {[unitId, ad = shown->second](const TradPlusNotices& to) {
            if (to.closed) to.closed(unitId, ad);
          }});
  m_Shown[format].erase(shown);
}

void TradPlus::LoadInterstitial(const std::string& unitId) {
  Note(__func__, {unitId});
  Load(Format::Interstitial, unitId);
}

bool TradPlus::InterstitialReady(const std::string& unitId) {
  Note(__func__, {unitId});
  return IsReady(Format::Interstitial, unitId);
}

void TradPlus::ShowInterstitial(const std::string& unitId, const std::string& sceneId) {
  Note(__func__, {unitId, sceneId});
  ShowFullScreen(Format::Interstitial, unitId);
}

void TradPlus::LoadRewardVideo(const std::string& unitId) {
  Note(__func__, {unitId});
  Load(Format::RewardVideo, unitId);
}

bool TradPlus::RewardVideoReady(const std::string& unitId) {
  Note(__func__, {unitId});
  return IsReady(Format::RewardVideo, unitId);
}

void TradPlus::ShowRewardVideo(const std::string& unitId, const std::string& sceneId) {
  Note(__func__, {unitId, sceneId});
  ShowFullScreen(Format::RewardVideo, unitId);
}

void TradPlus::LoadBanner(const std::string& unitId, const std::string& sceneId, const TradPlusViewSettings& settings) {
  Note(__func__, {unitId, sceneId, ToValue(settings)});
  Load(Format::Banner, unitId);
}

void TradPlus::ShowBanner(const std::string& unitId, const std::string& sceneId) {
  Note(__func__, {unitId, sceneId});
  ShowView(Format::Banner, unitId);
}

void TradPlus::DestroyBanner(const std::string& unitId) {
  Note(__func__, {unitId});
  CloseView(Format::Banner, unitId);
  // After this a show fails until the unit is loaded again.
  m_Loaded[Format::Banner].erase(unitId);
}

void TradPlus::LoadNative(const std::string& unitId, const TradPlusViewSettings& settings) {
  Note(__func__, {unitId, ToValue(settings)});
  Load(Format::Native, unitId);
}

bool TradPlus::NativeReady(const std::string& unitId) {
  Note(__func__, {unitId});
  return IsReady(Format::Native, unitId);
}

void TradPlus::ShowNative(const std::string& unitId, const std::string& sceneId, const std::string& className) {
  Note(__func__, {unitId, sceneId, className});
  ShowView(Format::Native, unitId);
}

void TradPlus::HideNative(const std::string& unitId) {
  Note(__func__, {unitId});
  // Keeps the loaded ad, unlike DestroyNative, so ShowNative can bring it back with a new
  // impression.
  CloseView(Format::Native, unitId);
}

void TradPlus::DestroyNative(const std::string& unitId) {
  Note(__func__, {unitId});
  CloseView(Format::Native, unitId);
  m_Loaded[Format::Native].erase(unitId);
}

}  // namespace Tovane
