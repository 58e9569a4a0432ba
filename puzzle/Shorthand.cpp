#include "puzzle/Shorthand.h"

#include "core/time/CallWithDelay.h"
#include "puzzle/GameMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/audio/AudioMgr.h"
#include "res/language/TDLanguageTable.h"
#include "ui/dialogs/FloatMessage.h"

namespace Brindlecote::Game {

void PlaySound(std::string_view name) { AudioMgr::S().PlaySound(std::string(name)); }

void ShowToast(std::string_view key) { FloatMessage::S().ShowMsg(TDLanguageTable::Get(key)); }

void CallLater(float seconds, Action action) {
  CustomExtensions::CallWithDelay(GameMgr::S(), std::move(action), seconds);
}

void Report(const std::string&) {}

void Report(const std::string&, const ValueMap&) {}

void ReportLevel(const std::string& event, const ValueMap& more) {
  ValueMap parameters{{"item_rank", Player().GetGameAdventureLevelNum()}};
  for (const auto& [key, value] : more) parameters.Set(key, value);
  Report(event, parameters);
}

void PlayRewardAd(const std::string&, Action) {}

void PlayInterAd(const std::string&, int, Action) {}

}  // namespace Brindlecote::Game
