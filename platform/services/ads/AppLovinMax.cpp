/*
 * Plays the part of an ad SDK: a pretend auction decides the loads, a placeholder card stands for
 * the shows, and signals carry the results. A full-screen ad is loaded into a map by unit id,
 * taken out by Show, and reported as displayed and later as hidden. Rewarded videos and
 * interstitials share that path and one card, so only one of them can be up at a time. Banners and
 * medium rectangles load, but nothing here draws them.
 */
#include "platform/services/ads/AppLovinMax.h"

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

constexpr char kService[] = "AppLovinMAX";
constexpr char kNetwork[] = "AppLovin";
// Auction compares with this name to apply the interstitial setting, so LoadInterstitial must pass
// it.
constexpr char kInterstitialFormat[] = "INTER";

constexpr AdCard::Showing kWatchedVideo{.isRewarded = true, .seconds = 3, .closesAfter = 3};
// The countdown starts from 3 as for a watched video, but the card goes after 1 second, with its
// bar about a third full.
constexpr AdCard::Showing kSkippedVideo{.isRewarded = true, .seconds = 3, .closesAfter = 1};
constexpr AdCard::Showing kInterstitial{.isRewarded = false, .seconds = 1, .closesAfter = 1};

const MaxErrorInfo kNoFill{.code = MaxErrorCode::kNoFill,
                           .message = "No Fill",
                           .mediatedNetworkErrorCode = MaxErrorCode::kNoFill,
                           .mediatedNetworkErrorMessage = "No ad to show",
                           .adLoadFailureInfo = "The local auction had no bid"};
const MaxErrorInfo kCannotShow{.code = MaxErrorCode::kAdDisplayFailed,
                               .message = "Ad Display Failed",
                               .mediatedNetworkErrorCode = MaxErrorCode::kAdDisplayFailed,
                               .mediatedNetworkErrorMessage = "The ad could not be shown"};

AdSettings Chosen() { return Settings::Read<AdSettings>("ads"); }

// Between frames, and only while the SDK that asked still stands.
void Later(AppLovinMax* sdk, std::function<void()> answer) { Inbox::Post({sdk, std::move(answer)}); }

std::string_view PositionName(MaxViewPosition position) {
  switch (position) {
    case MaxViewPosition::TopCenter: return "top_center";
    case MaxViewPosition::Centered: return "centered";
    case MaxViewPosition::BottomCenter: return "bottom_center";
  }
  return "?";
}

}  // namespace

AppLovinMax& AppLovinMax::S() { return Global<AppLovinMax>(); }

void AppLovinMax::Note(std::string_view call, Args args) const { Journal::Record(kService, call, std::move(args)); }

void AppLovinMax::SetSdkKey(std::string key) {
  Note(__func__);
  m_SdkKey = std::move(key);
}

void AppLovinMax::Initialize() {
  Note(__func__);
  // The key is tested first: a call without one leaves m_IsStarting unset, so a later call with a
  // key still starts. After that, further calls only leave their line in the journal.
  if (m_SdkKey.empty() || std::exchange(m_IsStarting, true)) return;
  Later(this, [this] { started.CallGuarded(m_Configuration); });
}

void AppLovinMax::SetUserId(const std::string& userId) { Note(__func__, {userId}); }

std::optional<MaxAdInfo> AppLovinMax::Auction(const std::string& unitId, std::string_view format) {
  const AdSettings settings = Chosen();
  if (settings.outcome == Outcome::NoFill || (format == kInterstitialFormat && !settings.interstitial)) {
    return std::nullopt;
  }
  // Counted only for fills and across the formats: if a banner fills first and a rewarded video
  // second, they are local-1 and local-2.
  ++m_Auctions;
  // Without a revenue setting the ad carries 0 and "undefined", and Show then leaves out
  // revenuePaid. A setting of 0 counts as "exact" and is reported.
  return MaxAdInfo{.adUnitIdentifier = unitId,
                   .adFormat = std::string(format),
                   .networkName = kNetwork,
                   .networkPlacement = Format("local-{0}", m_Auctions),
                   .placement = "",
                   .creativeIdentifier = Format("creative-{0}", m_Auctions),
                   .revenue = settings.revenue.value_or(0),
                   .revenuePrecision = settings.revenue ? "exact" : "undefined"};
}

// The auction is held during the call and only its result waits. The lambda copies the id, since
// the caller's string may be gone by then, but refers to the signals and the map, which are
// members of the SDK that Later ties it to.
void AppLovinMax::Load(MaxFullScreenCallbacks& format, Loaded& loaded, const std::string& unitId,
                       std::string_view formatName) {
  std::optional<MaxAdInfo> ad = Auction(unitId, formatName);
  Later(this, [&format, &loaded, unitId, ad] {
    // A failed load leaves an ad loaded earlier for the same unit in place.
    if (!ad) return format.loadFailed.CallGuarded(unitId, kNoFill);
    // Stored before the signal, so a subscriber may show the ad from inside its callback.
    loaded[unitId] = *ad;
    format.loaded.CallGuarded(unitId, *ad);
  });
}

// Like Load, but nothing is stored, as Show does not handle views.
void AppLovinMax::LoadView(MaxViewCallbacks& format, const std::string& unitId, std::string_view formatName) {
  std::optional<MaxAdInfo> ad = Auction(unitId, formatName);
  Later(this, [&format, unitId, ad] {
    if (!ad) return format.loadFailed.CallGuarded(unitId, kNoFill);
    format.loaded.CallGuarded(unitId, *ad);
  });
}

bool AppLovinMax::IsReady(const Loaded& loaded, const std::string& unitId) const {
  // The outcome is not asked: under "show-fails" an ad reads as ready and fails only in Show.
  return loaded.contains(unitId) && !m_Card;
}

// An ad is good for one show. It reports what a real one would, in the order a real one does.
void AppLovinMax::Show(MaxFullScreenCallbacks& format, Loaded& loaded, const std::string& unitId, bool isRewarded) {
  const auto found = loaded.find(unitId);
  const Outcome outcome = Chosen().outcome;
  if (found == loaded.end() || m_Card || outcome == Outcome::ShowFails) {
    MaxAdInfo ad = found == loaded.end() ? MaxAdInfo{.adUnitIdentifier = unitId} : found->second;
    // A failed show uses the ad up as well. It was copied above, because erasing destroys the
    // entry.
    if (found != loaded.end()) loaded.erase(found);
    return Later(this, [&format, unitId, ad] { format.displayFailed.CallGuarded(unitId, kCannotShow, ad); });
  }

  const MaxAdInfo ad = found->second;
  loaded.erase(found);
  // Only a rewarded video can be skipped; an interstitial takes 1 second whatever the outcome.
  const AdCard::Showing showing = !isRewarded                   ? kInterstitial
                                  : outcome == Outcome::Skipped ? kSkippedVideo
                                                                : kWatchedVideo;
  // The outcome chosen at the start is carried to the close, so changed settings do not alter the
  // reward meanwhile. Nothing here clears m_Card: the next show relies on the Ref turning empty
  // once the card has destroyed its node.
  m_Card = &AdCard::Show(showing, {this, [this, &format, unitId, ad, isRewarded, outcome] {
                                     Later(this, [&format, unitId, ad, isRewarded, outcome] {
                                       if (isRewarded && outcome != Outcome::Skipped) {
                                         format.receivedReward.CallGuarded(unitId, {"coins", 1}, ad);
                                       }
                                       format.hidden.CallGuarded(unitId, ad);
                                     });
                                   }});
  // The card stays up for at least 1 second, so this answer is queued before the one for its
  // closing.
  Later(this, [&format, unitId, ad, outcome] {
    format.displayed.CallGuarded(unitId, ad);
    if (outcome == Outcome::Clicked) format.clicked.CallGuarded(unitId, ad);
    if (ad.revenuePrecision == "exact") format.revenuePaid.CallGuarded(unitId, ad);
  });
}

void AppLovinMax::LoadRewarded(const std::string& unitId) {
  Note(__func__, {unitId});
  Load(rewarded, m_Rewarded, unitId, "REWARDED");
}

bool AppLovinMax::IsRewardedReady(const std::string& unitId) {
  Note(__func__, {unitId});
  return IsReady(m_Rewarded, unitId);
}

void AppLovinMax::ShowRewarded(const std::string& unitId) {
  Note(__func__, {unitId});
  Show(rewarded, m_Rewarded, unitId, true);
}

void AppLovinMax::LoadInterstitial(const std::string& unitId) {
  Note(__func__, {unitId});
  Load(interstitial, m_Interstitials, unitId, kInterstitialFormat);
}

bool AppLovinMax::IsInterstitialReady(const std::string& unitId) {
  Note(__func__, {unitId});
  return IsReady(m_Interstitials, unitId);
}

void AppLovinMax::ShowInterstitial(const std::string& unitId) {
  Note(__func__, {unitId});
  Show(interstitial, m_Interstitials, unitId, false);
}

void AppLovinMax::CreateBanner(const std::string& unitId, MaxViewPosition position) {
  // The position is only recorded; the load does not depend on it.
  Note(__func__, {unitId, PositionName(position)});
  LoadView(banner, unitId, "BANNER");
}

void AppLovinMax::SetBannerBackgroundColor(const std::string& unitId, Color color) {
  Note(__func__, {unitId, Format("{0} {1} {2} {3}", color.r, color.g, color.b, color.a)});
}

void AppLovinMax::ShowBanner(const std::string& unitId) { Note(__func__, {unitId}); }
void AppLovinMax::HideBanner(const std::string& unitId) { Note(__func__, {unitId}); }

void AppLovinMax::CreateMRec(const std::string& unitId, MaxViewPosition position) {
  Note(__func__, {unitId, PositionName(position)});
  LoadView(mrec, unitId, "MREC");
}

void AppLovinMax::UpdateMRecPosition(const std::string& unitId, MaxViewPosition position) {
  Note(__func__, {unitId, PositionName(position)});
}

void AppLovinMax::StartMRecAutoRefresh(const std::string& unitId) { Note(__func__, {unitId}); }
void AppLovinMax::ShowMRec(const std::string& unitId) { Note(__func__, {unitId}); }
void AppLovinMax::HideMRec(const std::string& unitId) { Note(__func__, {unitId}); }

}  // namespace Tovane
