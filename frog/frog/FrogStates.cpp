// The states in which the frog walks, waits and wins. The tongue's are in Tongue.cpp.
#include "frog/frog/FrogStates.h"

#include "frog/frog/FrogMapObject.h"
#include "platform/input/Input.h"
#include "puzzle/Shorthand.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

constexpr std::pair<Key, CommonDirEnum> kMoveKeys[] = {{Key::A, CommonDirEnum::Left},
                                                       {Key::S, CommonDirEnum::Down},
                                                       {Key::D, CommonDirEnum::Right},
                                                       {Key::W, CommonDirEnum::Up}};

constexpr Key kReachKeys[] = {Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha4, Key::Alpha5,
                              Key::Alpha6, Key::Alpha7, Key::Alpha8, Key::Alpha9};

// Nothing happens when the cell holds no fly, or when the fly's entry has no scene object tied to
// it.
void FlyBack(const FrogAnswers& answers) {
  if (const FrogTether monster = FrogCtl::CheckCanEat(answers); monster && monster->contextTether) {
    monster->contextTether->CallIdle();
  }
}

}  // namespace

std::optional<CommonDirEnum> PressedDirection() {
  for (const auto& [key, dir] : kMoveKeys) {
    if (Input::KeyDown(key)) return dir;
  }
  return std::nullopt;
}

// The button handlers get no frog as an argument, so it is kept in m_Frog. Exit drops both
// handlers, so the buttons act through this state only while the frog idles.
void FrogIdle::Enter(FrogCtl& frog) {
  m_Frog = &frog;
  frog.bodyAnim().Loop("idle");
  m_Events.Register(EventID::OnGameDirBtnClick, {this, [this](int, const Args& args) {
                                                   const std::optional dir = ArgAt(args, 0).TryAs<CommonDirEnum>();
                                                   if (m_Frog && dir) MoveCommand(*m_Frog, *dir);
                                                 }});
  // The attack button sends true on press and false on release; only the press starts a shot.
  m_Events.Register(EventID::OnFrogAttack, {this, [this](int, const Args& args) {
                                              if (m_Frog && ArgAt(args, 0).Or(false)) {
                                                m_Frog->SwitchState(PlayerState::Attack);
                                              }
                                            }});
}

// A direction key wins over a digit pressed in the same frame, because it returns first.
void FrogIdle::Execute(FrogCtl& frog, float) {
  if (const std::optional<CommonDirEnum> dir = PressedDirection()) return MoveCommand(frog, *dir);
  for (int digit = 1; digit <= std::ssize(kReachKeys); ++digit) {
    if (Input::KeyDown(kReachKeys[digit - 1])) return frog.gameFrog().SetCurLength(digit);
  }
}

// Tries the next cell, then the one behind it, and otherwise settles for the turn. From (2,3) with
// a step of (1,0), `one` is (3,3) and `two` is (4,3); the jump is looked at only when (3,3) can't
// be entered. If both are closed and the facing did not change, nothing is reported.
void FrogIdle::MoveCommand(FrogCtl& frog, CommonDirEnum dir) {
  GameFrogLevelMgr& level = frog.gameFrog();
  const bool turned = frog.Face(dir);
  const Vec3Int from = frog.Cell(), step = FrogCtl::GetDirDelta(dir);
  frog.lastCellPos = from;
  const Vec3Int one = from + step, two = from + step * 2;

  const auto moveTo = [&](Vec3Int cell, std::string_view animation, float seconds) {
    // Asked before the move begins, so that Land later gets what stood on the cell before the frog
    // came.
    const FrogAnswers landing = level.CheckObjByCellPos(cell);
    frog.bodyAnim().Play(animation);
    frog.SwitchState(PlayerState::Move);
    frog.MoveWithAnim(cell,
                      {&frog,
                       [&frog, landing, dir] {
                         frog.SwitchState(PlayerState::Idle);
                         frog.Land(landing, dir);
                       }},
                      seconds, Ease::Linear);
  };
  if (FrogCtl::IsCanMove(level.CheckObjByCellPos(one))) {
    moveTo(one, "move_one", FrogCtl::kStepSeconds);
  } else if (FrogCtl::IsCanMove(level.CheckObjByCellPos(two))) {
    moveTo(two, "move_two", FrogCtl::kJumpSeconds);
  } else if (!turned) {
    return;
  }
  // The frog's cell changes when the move starts, not on arrival, so this test tells a step or
  // jump from a bare turn.
  if (frog.Cell() != from) FlyBack(level.CheckObjByCellPos(from));
  // The cast holds because the first four keys equal CommonDirEnum. A jump and a turn also report
  // the neighbouring cell.
  level.ReportStep(static_cast<GameFrogKeyEnum>(dir), one);
}

void FrogWin::Enter(FrogCtl& frog) {
  GameFrogLevelMgr& level = frog.gameFrog();
  // Reported before the level number goes up, so the report carries the number of the level just
  // won.
  Report("c_level_win", {{"item_rank", Player().GetFrogGameLevelNum()}});
  level.FinishCurLevelEditorTips();
  Player().AddForgGameLevelNum(1);
  UIMgr::S().OpenPanel(UIID::FrogWinPanel);
  level.CleanLevelScene();
}

}  // namespace Brindlecote::Game
