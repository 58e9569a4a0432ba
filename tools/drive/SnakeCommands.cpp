/*
 * Starts a snake level by number, optionally with a file's level in its place, and reports the
 * round, the snake, the board and the hints as plain values. The substitute is handed over through
 * the preload table under the level's number, so it must be there before the start.
 */
#include "tools/drive/SnakeCommands.h"

#include "puzzle/GameMgr.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "puzzle/snake/Snake.h"
#include "tools/drive/Shortcuts.h"

namespace Brindlecote::Drive {

using namespace Game;

ValueMap EnterSnakeLevel(Arguments arguments) {
  const int level = ReadLevelNumber(arguments, GameData::game1MaxLevelNum);
  const std::string file = arguments.Rest();
  const LevelPtr substitute = file.empty() ? nullptr : ReadLevel(ReadLevelFile(file), file);
  // Checked before anything is left, so a wrong file does not disturb the running game.
  if (!file.empty() && !substitute) throw Refusal(file + " is no valid level");

  LeaveEverything();
  GameplayMgr& gameplay = GameplayMgr::S();
  Player().SetGameAdventureLevelNum(level);
  if (substitute) gameplay.adventureLevelPreloadDataDic[level] = substitute;
  gameplay.StartAdventureModeGame();
  Uncover(UIID::GameAdventurePanel);
  // Erased only after Uncover has seen the panel up, so the entry is there for the whole start.
  if (substitute) gameplay.adventureLevelPreloadDataDic.erase(level);  // The board keeps it for its restarts.
  return {};
}

Value SnakeState() {
  const GameAdventureMgr* game = GameMgr::Existing() ? GameAdventureMgr::Current() : nullptr;
  // Null covers three cases: no GameMgr, no current game, or no snake yet.
  if (!game || !game->snake()) return nullptr;

  ValueList body, walls, objects, hints;
  for (const SnakeBody* segment : game->snake()->bodys()) {
    body.push_back(ValueList{segment->CellPos().x, segment->CellPos().y});
  }
  for (const Vec3Int wall : game->board().Walls()) walls.push_back(ValueList{wall.x, wall.y});
  for (const MapObject* object : game->board().AllObjects()) {
    objects.push_back(ValueList{static_cast<int>(object->Kind()), object->Cell().x, object->Cell().y});
  }
  for (const GameTip& tip : game->loadedMapdata().levelTipsData.tips) hints.push_back(static_cast<int>(tip.dir));
  return ValueMap{{"round", EnumName(game->curGameRoundState())},
                  {"body", body},
                  {"walls", walls},
                  {"objects", objects},
                  {"hints", hints}};
}

}  // namespace Brindlecote::Drive
