/*
 * Holds the steps shared by commands that jump into a level: checking the number, reading the
 * file, leaving the current game and uncovering the new one. Waiting means stepping frames until a
 * condition holds, up to a limit. The caller starts the level between LeaveEverything and Uncover.
 */
#include "tools/drive/Shortcuts.h"

#include "platform/base/Format.h"
#include "platform/headless/Headless.h"
#include "platform/storage/Files.h"
#include "puzzle/GameMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/level/TileMapSaveData.h"
#include "res/game/TableModule.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Drive {
namespace {

using namespace Game;

void StepUntil(const std::function<bool()>& done, const std::string& complaint) {
  constexpr int kPatienceFrames = 60 * 60;
  // The condition is tested before each step, so one that already holds costs no frame; otherwise
  // 3600 steps are tried before the refusal.
  for (int frames = 0; !done(); ++frames) {
    if (frames == kPatienceFrames) throw Refusal(complaint);
    Headless::Step();
  }
}

bool HasLaunched() {
  const GameMgr* root = GameMgr::Existing();
  return root && root->GetCom<GameplayMgr>() && root->GetCom<TableModule>()->isTableLoadFinish();
}

void ClosePanelsExcept(std::optional<UIID> kept) {
  for (const auto& [name, id] : NamesOfEnum(UIID()).Members()) {
    // An empty optional equals no id, so nullopt closes them all.
    if (static_cast<UIID>(id) != kept) UIMgr::S().ClosePanelAsUIID(id);
  }
}

}  // namespace

int ReadLevelNumber(Arguments& arguments, int lastLevel) {
  const int level = arguments.Whole();
  if (level < 1 || level > lastLevel) throw Refusal(Format("the levels are 1 to {0}", lastLevel));
  return level;
}

std::string ReadLevelFile(const std::string& path) {
  std::optional<std::string> bytes;
  try {
    bytes = Files::Read(path, kLargestLevelFile);
  } catch (const FileError& error) {
    throw Refusal(error.what());
  }
  if (!bytes) throw Refusal("cannot read " + path);
  return *std::move(bytes);
}

void LeaveEverything() {
  StepUntil(HasLaunched, "the game does not start");
  GameMgr& root = GameMgr::S();
  root.ProcessAllCom([&](ICom& com) {
    // GameplayMgr is spared, as the callers start the next level through it.
    if (dynamic_cast<GamePlayModule*>(&com) && &com != &GameplayMgr::S()) root.RemoveCom(&com);
  });
  ClosePanelsExcept(std::nullopt);
  root.StopAllRoutines();
}

void Uncover(UIID controlPanel) {
  const auto isUp = [&] {
    const AbstractPanel* panel = UIMgr::S().FindPanel(controlPanel);
    return panel && panel->hasOpen();
  };
  StepUntil(isUp, "the level does not start");
  ClosePanelsExcept(controlPanel);
  Headless::Step();
}

}  // namespace Brindlecote::Drive
