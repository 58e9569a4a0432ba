// Design time earns a coin box: it appears after 90 s, opens with a shake, and its coins fly to the coin bar.
#include "core/time/CallWithDelay.h"
#include "editor/design/EditorDesignPanel.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

constexpr float kPressableAfterSeconds = 1, kOpeningSeconds = 1;

}  // namespace

void EditorDesignPanel::ShowCoinReward() {
  Report("c_diy_coinBox");
  Choose(TileMapObjectType::None);
  m_CoinRewardPageBtn->GetNode().SetActive(true);
  m_CoinRewardPageBtn->SetInteractable(false);
  CustomExtensions::CallWithDelay(*this, {this, [this] { m_CoinRewardPageBtn->SetInteractable(true); }},
                                  kPressableAfterSeconds);
}

void EditorDesignPanel::OnClickCoinRewardPageCB() {
  m_CoinRewardPageBtn->SetInteractable(false);
  m_CoinBoxAnim->Play("dk");
  CustomExtensions::CallWithDelay(*this,
                                  {this,
                                   [this] {
                                     m_CoinBoxAnim->Play("lx");
                                     m_CoinRewardPageBtn->GetNode().SetActive(false);
                                     UIMgr::S().OpenPanel(UIID::CoinRewardPanel);
                                   }},
                                  kOpeningSeconds);
}

// The coins are in the record already; these only fly.
void EditorDesignPanel::OnGetCoinReward(int, const Args& args) {
  GameplayMgr::S().SetEditorDesignState(true);
  GameplayMgr::S().FlyDimondToCoinBar(ArgAt(args, 0).Or(0));
}

}  // namespace Brindlecote::Game
