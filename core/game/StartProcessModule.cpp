#include "core/game/StartProcessModule.h"

#include "core/log/Log.h"
#include "core/numbers/RandomHelper.h"
#include "guide/GuideModule.h"
#include "platform/base/Random.h"
#include "puzzle/GameMgr.h"

namespace Brindlecote::Game {

void StartProcessModule::InitExechuteContainer() {
  Append(std::make_unique<InitEnvironmentNode>());
  Append(std::make_unique<InitModuleNode>());
  Append(std::make_unique<LoginNode>());
}

void InitEnvironmentNode::OnBegin() {
  Log::i("ExecuteNode:InitEnvironmentNode");
  RandomHelper::SetSeed(static_cast<int>(Random::FreshSeed()));
  SetIsFinish(true);
}

void InitModuleNode::OnBegin() {
  Log::i("ExecuteNode:InitModuleNode");
  GameMgr::S().AddCom<CommonResModule>();
  GameMgr::S().AddCom<GuideModule>();
  SetIsFinish(true);
}

void LoginNode::OnExecute() {
  Log::i("ExecuteNode:LoginNode");
  SetIsFinish(true);
}

void CommonResModule::OnComAwake() {}

}  // namespace Brindlecote::Game
