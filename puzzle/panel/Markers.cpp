/*
 * Works out from the player record and the current level which markers show, and sets the nodes it
 * is handed. The editor hand depends on one stored key: UpdateDiyGuideShow only switches the hand
 * on, and FollowDiyGuide writes the key and switches it off.
 */
#include "puzzle/panel/Markers.h"

#include "platform/storage/KeyValueStore.h"
#include "platform/widgets/Text.h"
#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "screens/skins/TDSkinInfoTable.h"

namespace Brindlecote::Game::Markers {
namespace {

auto UnownedCount(PlayerType type) {
  // std::ssize is signed, so owning more skins of a type than coins can buy gives a negative count
  // and not a huge one.
  return std::ssize(TDSkinInfoTable::GetSkinInfoListByTypeAndUnlockTypeCoin(type)) -
         std::ssize(Player().GetUnlockSkinIdsListByType(type));
}

bool IsDiyGuideDue(int level) {
  // The key's presence counts, not its value.
  return level >= GameplayMgr::S().guideDiyStartLevel && !KeyValueStore::HasKey(Define::Guide_DIY_Hand);
}

}  // namespace

bool ShopHasNews() {
  const GameData& player = Player();
  return !player.isShopTaped || (UnownedCount(PlayerType::Snake) > 1 && player.coinNum >= kSkinPrice) ||
         (UnownedCount(PlayerType::Bg) != 0 && player.coinNum >= kBackgroundPrice);
}

void UpdateDiyGuideShow(Node& hand) {
  if (!IsDiyGuideDue(Player().GetGameAdventureUnLockNum())) return;
  Report("c_guide_diy_trig");
  hand.SetActive(true);
}

void FollowDiyGuide(Node& hand) {
  if (!IsDiyGuideDue(Player().GetGameAdventureLevelNum())) return;
  KeyValueStore::SetInt(Define::Guide_DIY_Hand, 1);
  Report("c_guide_diy_click");
  hand.SetActive(false);
}

void ShowUndoAllowance(Node& button) {
  const GameAdventureMgr* game = GameAdventureMgr::Current();
  // Without a running level the button stays as it is.
  if (!game) return;
  const auto [count, isUnlimited] = game->GetUndoAllowance();
  button.Find("ad")->SetActive(!isUnlimited && count <= 0);
  button.Find("dot")->SetActive(!isUnlimited && count > 0);
  if (!isUnlimited) button.Find("dot")->GetInChildren<Text>(true)->SetText(std::to_string(count));
}

}  // namespace Brindlecote::Game::Markers
