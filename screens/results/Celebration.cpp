#include "screens/results/Celebration.h"

#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game::Celebration {
namespace {

constexpr float kDanceSeconds = 3.4f;
constexpr int kIdleTrack = 1;

// Long enough for the loading screen to be drawn before the level is built.
constexpr float kNextLevelSeconds = 0.1f;

}  // namespace

void CalmDownLater(Behaviour& screen, Animator& snake) {
  screen.AfterRealSeconds(kDanceSeconds, {&snake, [&snake] { snake.Loop("idle", kIdleTrack); }});
}

void GoOnToNextLevel() {
  GameAdventureMgr* game = GameAdventureMgr::Current();
  if (!game) return;
  UIMgr::S().OpenPanel(UIID::LoadingPanel);
  CallLater(kNextLevelSeconds, {game, &GameAdventureMgr::EnterNextLevel});
}

}  // namespace Brindlecote::Game::Celebration
