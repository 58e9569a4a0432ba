/*
 * Runs the start of the game in steps: the logo panel on waking, then the start process, whose
 * finish listener adds the gameplay manager and only after that starts the guide.
 */
#include "puzzle/GameMgr.h"

#include "core/game/StartProcessModule.h"
#include "core/log/Log.h"
#include "guide/GuideModule.h"
#include "puzzle/flow/GameplayMgr.h"
#include "ui/game/UIDataModule.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {

void GameMgr::Init() { Log::i("Init[GameMgr]"); }

void GameMgr::ShowLogoPanel() {
  UIDataModule::RegisterStaticPanel();
  UIMgr::S().OpenTopPanel(UIID::LogoPanel);
}

void GameMgr::OnActorStart() { AddTetherCom<StartProcessModule>().SetFinishListener({this, &GameMgr::StartGameplay}); }

void GameMgr::StartGameplay() {
  AddCom<GameplayMgr>();
  GetCom<GuideModule>()->StartWhenActive();
}

}  // namespace Brindlecote::Game
