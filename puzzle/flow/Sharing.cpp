// Telling friends about the game, which earns coins a few times a day.
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/language/TDLanguageTable.h"
#include "sdk/SDKConfig.h"
#include "sdk/remote/FirebaseMgr.h"
#include "social/SocialMgr.h"
#include "social/sharing/SharePicMgr.h"
#include "social/sharing/TDShareProbTable.h"

namespace Brindlecote::Game {
namespace {

// Nothing tells whether a share went through, so the reward simply comes a little later.
constexpr float kRewardSeconds = 4;
// For show alone; the amount paid is dailyShareRewardCoinNum.
constexpr int kRewardFlyingCoins = 40;

std::string ShareText(const std::string& scene, const std::string& editorArgument) {
  const int unlocked = Player().GetGameAdventureUnLockNum();
  if (scene == "home") return TDLanguageTable::Get("share_link_home");
  if (scene == "game") return TDLanguageTable::GetFormat("share_link_game", Player().GetGameAdventureLevelNum());
  if (scene == "win") {
    return TDLanguageTable::GetFormat("share_link_win", unlocked, TDShareProbTable::GetProbByLevel(unlocked));
  }
  if (scene == "diy") return TDLanguageTable::GetFormat("share_link_diy", editorArgument);
  // A scene other than the four above gets an empty text; the title and the link still go out.
  return "";
}

}  // namespace

void GameplayMgr::Share(const std::string& scene, const std::string& editorArgument) {
  if (!FirebaseMgr::S().GetABTest()) return ShareGame(scene, editorArgument);
  // An empty argument is passed on as no argument at all.
  SharePicMgr::S().SharePic(scene, editorArgument.empty() ? Args() : Args{editorArgument});
}

void GameplayMgr::ShareGame(const std::string& scene, const std::string& editorArgument) {
  Report("c_share_link_" + scene);
  const std::string text = ShareText(scene, editorArgument);
  Player().AddShareNum();
  // After 4 seconds the event sets m_SharedFlag, and the next frame update calls PayShareReward,
  // which still checks whether another reward may be paid. The share itself is counted above,
  // whether or not coins follow.
  CallLater(kRewardSeconds, {this, [scene] { SendEvent(EventID::OnGetPropWithShare, {scene}); }});
  SocialMgr::S().ShareTextWithURL(TDLanguageTable::Get("share_title"), text, SDKConfig::S().socialConfig.shareLink);
}

void GameplayMgr::PayShareReward() {
  if (!Player().CheckCanGetShareCoin()) return;
  // The bar is not asked to show the new sum here, because FlyDimond starts its count-up when the
  // coins arrive.
  Player().AddCoinNum(dailyShareRewardCoinNum, /*showNow=*/false);
  FlyDimond(kRewardFlyingCoins);
}

}  // namespace Brindlecote::Game
