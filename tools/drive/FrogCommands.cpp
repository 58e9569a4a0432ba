/*
 * Starts a frog level by number, optionally from a level file, and reports the frog, its pond and
 * the hints as plain values. Starting checks the arguments first, then clears the running game,
 * sets the player's record, starts the level and waits for its panel. The report is null unless a
 * game, a pond and a frog all exist.
 */
#include "tools/drive/FrogCommands.h"

#include "frog/GameFrogLevelMgr.h"
#include "frog/frog/FrogCtl.h"
#include "puzzle/GameMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "tools/drive/Shortcuts.h"

namespace Brindlecote::Drive {

using namespace Game;

ValueMap EnterFrogLevel(Arguments arguments) {
  const int level = ReadLevelNumber(arguments, GameData::gameFrogMaxLevelNum);
  const std::string file = arguments.Rest();
  // Read before LeaveEverything, so that a bad file is refused while the current game is still
  // untouched.
  const FrogLevelPtr substitute = file.empty() ? nullptr : ReadFrogLevel(ReadLevelFile(file), file);
  if (!file.empty() && !substitute) throw Refusal(file + " is no valid frog level");

  LeaveEverything();
  GameData& player = Player();
  player.SetFrogGameLevelNum(level);
  // Raises the unlocked number by the difference and never lowers it: with 3 unlocked, level 10
  // adds 7.
  if (player.GetFrogGameUnLockNum() < level) player.AddFrogGameUnLockNum(level - player.GetFrogGameUnLockNum());
  if (substitute) GameFrogLevelMgr::PlayInPlaceOf(level, substitute);
  GameplayMgr::S().StartFrogLevelModeGame();
  Uncover(UIID::FrogGameLevelPanel);
  return {};
}

Value FrogState() {
  const GameFrogLevelMgr* pond = GameMgr::Existing() ? GameFrogLevelMgr::Current() : nullptr;
  const FrogCtl* frog = pond ? pond->frog() : nullptr;
  if (!frog) return nullptr;

  // Each object is its kind, x and y; ground cells come first, then stones, monsters and leaves.
  ValueList objects, hints;
  for (const Vec3Int cell : pond->grid().Cells()) {
    objects.push_back(ValueList{static_cast<int>(FrogMapObjectType::Ground), cell.x, cell.y});
  }
  for (const FrogMapObjectType kind : {FrogMapObjectType::Stone, FrogMapObjectType::Monster, FrogMapObjectType::Leaf}) {
    for (const FrogTether& pair : pond->mapObjsDict().at(kind)) {
      objects.push_back(ValueList{static_cast<int>(kind), pair->data.x, pair->data.y});
    }
  }
  for (const FrogGameTip& tip : pond->loadedMapdata().levelTipsData.tips)
    hints.push_back(static_cast<int>(tip.inputKey));
  return ValueMap{{"state", EnumName(frog->state())},
                  {"cell", ValueList{frog->Cell().x, frog->Cell().y}},
                  {"facing", static_cast<int>(frog->faceDir())},
                  {"reach", pond->curLength()},
                  {"objects", objects},
                  {"hints", hints}};
}

}  // namespace Brindlecote::Drive
