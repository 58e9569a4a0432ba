/*
 * Forwards short calls to the singletons for sound, toasts, delays, analytics and ads, so callers
 * need not include their headers. The ad calls fill in the game's ad unit.
 */
#include "puzzle/Shorthand.h"

#include "ads/AdsMgr.h"
#include "core/time/CallWithDelay.h"
#include "puzzle/GameMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/audio/AudioMgr.h"
#include "res/language/TDLanguageTable.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "ui/dialogs/FloatMessage.h"

namespace Brindlecote::Game {

void PlaySound(std::string_view name) { AudioMgr::S().PlaySound(std::string(name)); }

void ShowToast(std::string_view key) { FloatMessage::S().ShowMsg(TDLanguageTable::Get(key)); }

void CallLater(float seconds, Action action) {
  CustomExtensions::CallWithDelay(GameMgr::S(), std::move(action), seconds);
}

void Report(const std::string& event) { DataAnalysisMgr::S().CustomEvent(event); }

void Report(const std::string& event, const ValueMap& parameters) {
  DataAnalysisMgr::S().CustomEventDic(event, parameters);
}

// The level number is read at the moment of the call, so a win has to be reported before the
// player's record moves on to the next level.
void ReportLevel(const std::string& event, const ValueMap& more) {
  ValueMap parameters{{"item_rank", Player().GetGameAdventureLevelNum()}};
  for (const auto& [key, value] : more) parameters.Set(key, value);
  Report(event, parameters);
}

void PlayRewardAd(const std::string& tag, Action onWatched) {
  // The outer callback has no owner, so any tie to an object's life must come with the action that
  // is passed in.
  AdsMgr::S().PlayRewardAd(tag, {kNoOwner, std::move(onWatched)}, {}, Define::kRewardUnit);
}

void PlayInterAd(const std::string& tag, int level, Action onClosed) {
  AdsMgr::S().PlayInterAd(tag, {kNoOwner, std::move(onClosed)}, level, Define::kInterUnit);
}

}  // namespace Brindlecote::Game
