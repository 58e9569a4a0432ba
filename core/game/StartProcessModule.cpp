/*
 * Lines up the four steps of the launch and carries out three of them, the loading of the tables
 * being defined elsewhere. Each of the three marks itself finished in the same call that does its
 * work.
 */
#include "core/game/StartProcessModule.h"

#include "core/log/Log.h"
#include "core/numbers/RandomHelper.h"
#include "guide/GuideModule.h"
#include "platform/base/Random.h"
#include "puzzle/GameMgr.h"
#include "res/config/AppConfig.h"
#include "res/game/LoadTableNode.h"
#include "res/loading/ResHolder.h"
#include "res/loading/ResMgr.h"
#include "ui/game/UIDataModule.h"

namespace Brindlecote::Game {

void StartProcessModule::InitExechuteContainer() {
  // The order matters: resources and settings are set up before the tables, and the modules added
  // by InitModuleNode need the tables.
  Append(std::make_unique<InitEnvironmentNode>());
  Append(std::make_unique<LoadTableNode>());
  Append(std::make_unique<InitModuleNode>());
  Append(std::make_unique<LoginNode>());
}

void InitEnvironmentNode::OnBegin() {
  Log::i("ExecuteNode:InitEnvironmentNode");
  ResMgr::S().InitResMgr();
  AppConfig::S().InitAppConfig();
  RandomHelper::SetSeed(static_cast<int>(Random::FreshSeed()));
  SetIsFinish(true);
}

void InitModuleNode::OnBegin() {
  Log::i("ExecuteNode:InitModuleNode");
  GameMgr::S().AddCom<UIDataModule>();
  GameMgr::S().AddCom<CommonResModule>();
  GameMgr::S().AddCom<GuideModule>();
  SetIsFinish(true);
}

void LoginNode::OnExecute() {
  Log::i("ExecuteNode:LoginNode");
  // Finishes from OnExecute, where the other two steps here finish in OnBegin.
  SetIsFinish(true);
}

void CommonResModule::OnComAwake() { ResHolder::S().loader().LoadSync(); }

}  // namespace Brindlecote::Game
