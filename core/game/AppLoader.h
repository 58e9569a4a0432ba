// The one behaviour of the first scene. It creates the application manager, which does the rest, and goes away.
#pragma once

#include "core/game/ApplicationMgr.h"
#include "core/log/Log.h"
#include "platform/base/TypeName.h"

namespace Brindlecote::Game {

class AppLoader : public Behaviour {
 public:
  void OnWake() override {
    const ApplicationMgr& manager = ApplicationMgr::S();
    Log::i("Init[{0}]", ShortTypeName(typeid(manager)));
  }

  void OnFirstFrame() override { GetNode().Destroy(); }
};

}  // namespace Brindlecote::Game
