// The steps between the root actor's first frame and the start of play.
#pragma once

#include "core/start/AbstractStartProcess.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class StartProcessModule : public AbstractStartProcess {
 protected:
  void InitExechuteContainer() override;
};

// Resources, settings and chance.
class InitEnvironmentNode : public ExecuteNode {
 public:
  void OnBegin() override;
};

// The modules that need the tables.
class InitModuleNode : public ExecuteNode {
 public:
  void OnBegin() override;
};

// There is no account to log in to, so it only takes its frame.
class LoginNode : public ExecuteNode {
 public:
  void OnExecute() override;
};

// Loads the resources that are held for the whole run.
class CommonResModule : public AbstractModule {
 public:
  void HolderCommondAudio() {}

 protected:
  void OnComAwake() override;
};

}  // namespace Brindlecote::Game
