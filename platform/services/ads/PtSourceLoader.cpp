/*
 * Imitates an ad bridge that reports to the game by named messages to one node. A full-screen load
 * keeps the auction's JSON text in its format's slot; playing takes it out through TakeForShow,
 * raises the card and tells of the opening, while the card's callback tells of the close. Messages
 * go through Tell, so they arrive in a later frame in the order they were posted. One loader is
 * shared, and both full-screen formats share its card.
 */
#include "platform/services/ads/PtSourceLoader.h"

#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/services/Inbox.h"
#include "platform/services/ads/AdCard.h"
#include "platform/storage/Journal.h"

namespace Tovane {
namespace {

using Outcome = AdSettings::Outcome;

// In the order of Outcome.
constexpr std::array<std::string_view, 5> kOutcomeNames{"watched", "clicked", "skipped", "no-fill", "show-fails"};

// Long enough for the analytics to be up when the first ads are requested.
constexpr double kStartSeconds = 0.2;

constexpr AdCard::Showing kWatchedVideo{.isRewarded = true, .seconds = 3, .closesAfter = 3};
constexpr AdCard::Showing kSkippedVideo{.isRewarded = true, .seconds = 3, .closesAfter = 1};
constexpr AdCard::Showing kInterstitial{.isRewarded = false, .seconds = 1, .closesAfter = 1};

constexpr char kNoFill[] = R"({"code": 509, "description": "No ads to show"})";
constexpr char kCannotShow[] = R"({"code": 520, "description": "The ad could not be shown"})";
constexpr char kPlacement[] = R"({"rewardName": "Reward", "rewardAmount": 1, "placementName": "Default"})";

AdSettings Chosen() { return Settings::Read<AdSettings>("ads"); }

// The names reach the receiver as plain text, so their spelling is part of the contract.
void Tell(const char* message, const std::string& text = "") { Inbox::Send("IronSourceMgr", message, text); }

// This runs as a delivery itself, so its two messages go out a frame after it.
void ReportStart() {
  Tell("IronSourceInit");
  Tell("SdkInitializationCompletedEvent");
}

// The placement comes before the reward, and the close comes last. A skipped video tells only of
// its close.
void EndVideo(const std::string& ad, Outcome outcome) {
  if (outcome != Outcome::Skipped) {
    Tell("SetIronSourcePlacement", kPlacement);
    Tell("ReardedVideoOnAdRewardedEvent", ad);
  }
  Tell("ReardedVideoOnAdClosedEvent", ad);
}

}  // namespace

void Codec<Outcome>::Read(Outcome& field, const Value& value, const ReadContext&) {
  const auto name = std::ranges::find(kOutcomeNames, value.As<std::string>());
  if (name == kOutcomeNames.end()) throw DataError("expected watched, clicked, skipped, no-fill or show-fails");
  // The place in the name list becomes the enum value: "skipped" stands at 2. An unknown name has
  // thrown by now and left the field as it was.
  field = static_cast<Outcome>(name - kOutcomeNames.begin());
}

Value Codec<Outcome>::Write(Outcome field) { return kOutcomeNames.at(static_cast<size_t>(field)); }

PtSourceLoader& PtSourceLoader::InPackage(std::string_view bundleId) {
  PtSourceLoader& loader = Global<PtSourceLoader>();
  // The id changes only the class name in the journal, and does so for every holder of the one
  // loader.
  loader.m_ClassName = Format("{0}.PtSourceLoader", bundleId);
  return loader;
}

// Held back for as long as the device is unreachable, since the Inbox asks again at each frame.
void PtSourceLoader::Start() { Inbox::Post(&ReportStart, kStartSeconds, &Device::IsReachable); }

bool PtSourceLoader::IsShowingAd() { return bool(Global<PtSourceLoader>().m_Card); }

void PtSourceLoader::LoadRewardAd() {
  Note(__func__);
  // The slot is overwritten at once: a no-fill drops an ad held before, and a fill is ready before
  // its message arrives.
  m_Rewarded = Auction("rewarded_video");
  Tell(m_Rewarded ? "ReardedVideoOnAdAvailable" : "ReardedVideoOnAdUnavailable", m_Rewarded.value_or(""));
}

void PtSourceLoader::LoadInterstitial() {
  Note(__func__);
  // With interstitials off there is no auction, and the counter stays as it is.
  m_Interstitial = Chosen().interstitial ? Auction("interstitial") : std::nullopt;
  Tell(m_Interstitial ? "InterstitialOnAdReadyEvent" : "InterstitialOnAdLoadFailed", m_Interstitial.value_or(kNoFill));
}

void PtSourceLoader::LoadBanner() {
  Note(__func__);
  const LoadedAd banner = Auction("banner");
  Tell(banner ? "BannerOnAdLoadedEvent" : "BannerOnAdLoadFailedEvent", banner.value_or(kNoFill));
}

bool PtSourceLoader::IsRewardedAdReady() const {
  Note(__func__);
  return m_Rewarded && !m_Card;
}

bool PtSourceLoader::IsInterAdReady() const {
  Note(__func__);
  return m_Interstitial && !m_Card;
}

void PtSourceLoader::PlayRewardAd() {
  Note(__func__);
  const LoadedAd ad = TakeForShow(m_Rewarded, "SetIronSourceError", "ReardedVideoOnAdShowFailedEvent");
  if (!ad) return;

  // Read once and carried to the close, so the reward fits the card that was shown.
  const Outcome outcome = Chosen().outcome;
  m_Card = &AdCard::Show(outcome == Outcome::Skipped ? kSkippedVideo : kWatchedVideo,
                         {this, [ad, outcome] { EndVideo(*ad, outcome); }});
  Tell("ReardedVideoOnAdOpenedEvent", *ad);
  if (outcome != Outcome::Clicked) return;
  Tell("SetIronSourcePlacement2", kPlacement);
  Tell("ReardedVideoOnAdClickedEvent", *ad);
}

void PtSourceLoader::PlayInterAd() {
  Note(__func__);
  const LoadedAd ad = TakeForShow(m_Interstitial, "SetIronSourceError2", "InterstitialOnAdShowFailedEvent");
  if (!ad) return;

  m_Card = &AdCard::Show(kInterstitial, {this, [ad] { Tell("InterstitialOnAdClosedEvent", *ad); }});
  Tell("InterstitialOnAdOpenedEvent", *ad);
  Tell("InterstitialOnAdShowSucceededEvent", *ad);
  if (Chosen().outcome == Outcome::Clicked) Tell("InterstitialOnAdClickedEvent", *ad);
}

void PtSourceLoader::Note(std::string_view method, Args args) const {
  Journal::Record(m_ClassName, method, std::move(args));
}

PtSourceLoader::LoadedAd PtSourceLoader::Auction(std::string_view adUnit) {
  const AdSettings settings = Chosen();
  if (settings.outcome == Outcome::NoFill) return std::nullopt;

  // The counter rises only for fills and is shared by the formats, so the first fill is local-1.
  // Without a revenue setting the key is left out rather than set to 0.
  ValueMap info{{"adUnit", adUnit}, {"adNetwork", "ironsource"}, {"auctionId", Format("local-{0}", ++m_Auctions)}};
  if (settings.revenue) info.Set("revenue", *settings.revenue);
  return WriteJson(info);
}

// An ad is good for one attempt. When that fails, the game is told and there is nothing to show.
PtSourceLoader::LoadedAd PtSourceLoader::TakeForShow(LoadedAd& loaded, const char* setError, const char* showFailed) {
  // The slot is emptied before the checks, so a refused attempt costs the ad too. With none
  // loaded, the failure message carries {}.
  const LoadedAd ad = std::exchange(loaded, std::nullopt);
  if (ad && !m_Card && Chosen().outcome != Outcome::ShowFails) return ad;
  Tell(setError, kCannotShow);
  Tell(showFailed, ad.value_or("{}"));
  return std::nullopt;
}

}  // namespace Tovane
