// Stands in for the app's Java ad bridge. It answers with the bridge's messages to the node "IronSourceMgr", and where
// an ad would play it shows a placeholder card.
#pragma once

#include <optional>

#include "platform/scene/Node.h"

namespace Tovane {

// The settings file's "ads": what becomes of every ad.
struct AdSettings {
  enum class Outcome { Watched, Clicked, Skipped, NoFill, ShowFails };

  Outcome outcome = Outcome::Watched;
  std::optional<double> revenue = 0.0125;  // In dollars; null for ads that report none.

  // Off, interstitials find no fill, as on a phone with no ad network: only the videos that the player asks for play.
  bool interstitial = false;

  void Describe(Fields& fields) { FIELDS(outcome, revenue, interstitial); }
};

template <>
struct Codec<AdSettings::Outcome> {
  static void Read(AdSettings::Outcome& field, const Value& value, const ReadContext&);
  static Value Write(AdSettings::Outcome field);
};

class PtSourceLoader : public Object {
 public:
  // The Java class lives in the package that the bundle id names.
  static PtSourceLoader& InPackage(std::string_view bundleId);

  // The Java side starts with the application, and reports when it has reached its network.
  static void Start();

  static bool IsShowingAd();

  void LoadRewardAd();
  bool IsRewardedAdReady() const;
  void PlayRewardAd();

  void LoadInterstitial();
  bool IsInterAdReady() const;
  void PlayInterAd();

  // A banner loads, and takes no room on the screen.
  void LoadBanner();
  void ShowBanner() const { Note(__func__); }
  void HideBanner() const { Note(__func__); }
  void DestroyBanner() const { Note(__func__); }

  void SetUserId(const std::string& userId) const { Note(__func__, {userId}); }

 private:
  // The ad info of what is loaded.
  using LoadedAd = std::optional<std::string>;

  void Note(std::string_view method, Args args = {}) const;
  LoadedAd Auction(std::string_view adUnit);
  LoadedAd TakeForShow(LoadedAd& loaded, const char* setError, const char* showFailed);

  std::string m_ClassName;
  LoadedAd m_Rewarded, m_Interstitial;
  int m_Auctions = 0;
  Ref<Node> m_Card;
};

}  // namespace Tovane
