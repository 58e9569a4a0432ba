#include "core/game/ApplicationMgr.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "puzzle/GameMgr.h"
#include "res/language/I18Mgr.h"
#include "sdk/SDKMgr.h"

namespace Brindlecote::Game {
namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

void ApplicationMgr::InitLanguage() { I18Mgr::S().Init(); }

// Tweens and the JSON mapper need no setting up: the one is linear by default, and the other knows the geometric types.
void ApplicationMgr::InitThirdLibConfig() { SDKMgr::S().Init(); }

void ApplicationMgr::InitAppEnvironment() {
  Screen& screen = Screen::Current();
  screen.vSyncCount = 0;
  screen.targetFrameRate = kFramesPerSecond;
  screen.sleepTimeout = Screen::kNeverSleep;
  Input::SetMultiTouchEnabled(true);
}

void ApplicationMgr::StartGame() { GameMgr::S().Init(); }

}  // namespace Brindlecote::Game
