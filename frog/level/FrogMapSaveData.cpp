/*
 * Turns level text into a shared record that can't be changed through its pointer, and answers
 * lookups on it. The size is checked before parsing and the contents after it. A DataError from
 * any of these steps ends in one place, where it is logged and becomes null, so a caller gets a
 * checked level or none.
 */
#include "frog/level/FrogMapSaveData.h"

#include "core/log/Log.h"
#include "platform/data/Json.h"
#include "puzzle/level/TileMapSaveData.h"

namespace Brindlecote::Game {
namespace {

void Validate(const FrogMapSaveData& level) {
  const auto& entries = level.frogMapObjectData.frogMapObjectDatas;
  // Entries and hint steps share one limit, checked before their cells are copied below.
  if (entries.size() + level.levelTipsData.tips.size() > level.kMaxEntries) {
    throw DataError(Format("it has more than {0} entries", level.kMaxEntries));
  }
  for (const FrogMapObjectDataEntity& entry : entries) {
    if (entry.frogMapObjectType < FrogMapObjectType::Ground || entry.frogMapObjectType >= FrogMapObjectType::None) {
      throw DataError(Format("{0} is no kind of pond object", static_cast<int>(entry.frogMapObjectType)));
    }
  }
  // Hint cells are checked with the entries' cells. They are the ones that can carry a z of their
  // own, since an entry stores only x and y.
  std::vector<Vec3Int> cells = level.Cells();
  for (const FrogGameTip& tip : level.levelTipsData.tips) cells.push_back(tip.pos);
  for (const Vec3Int cell : cells) {
    for (const int coordinate : {cell.x, cell.y, cell.z}) {
      // Negating the least int would overflow.
      if (coordinate < -level.kMaxCoordinate || coordinate > level.kMaxCoordinate) {
        throw DataError(Format("the coordinate {0} is beyond {1}", coordinate, level.kMaxCoordinate));
      }
    }
  }
  if (!level.Frog()) throw DataError("it has no frog");
}

}  // namespace

FrogMapObjectDataEntity FrogMapSaveData::GetMapObjectByPos(Vec3Int cellPos) const {
  for (const FrogMapObjectDataEntity& entry : frogMapObjectData.frogMapObjectDatas) {
    if (entry.GetCellPos() == cellPos) return entry;
  }
  return {FrogMapObjectType::None, cellPos.x, cellPos.y};
}

std::vector<Vec3Int> FrogMapSaveData::Cells() const {
  std::vector<Vec3Int> cells;
  for (const FrogMapObjectDataEntity& entry : frogMapObjectData.frogMapObjectDatas) cells.push_back(entry.GetCellPos());
  return cells;
}

// Points into the record's own list, so it holds only as long as the record lives and that list is
// unchanged.
const FrogMapObjectDataEntity* FrogMapSaveData::Frog() const {
  const auto& entries = frogMapObjectData.frogMapObjectDatas;
  const auto frog = std::ranges::find(entries, FrogMapObjectType::Player, &FrogMapObjectDataEntity::frogMapObjectType);
  return frog == entries.end() ? nullptr : &*frog;
}

FrogLevelPtr ReadFrogLevel(std::string_view json, std::string_view source) {
  try {
    if (json.size() > kLargestLevelFile) throw DataError(Format("it is larger than {0} bytes", kLargestLevelFile));
    auto level = std::make_shared<FrogMapSaveData>(FromJson<FrogMapSaveData>(json));
    Validate(*level);
    return level;
  } catch (const DataError& error) {
    Log::e("Can't read the frog level {0}: {1}", source, error.what());
    return nullptr;
  }
}

}  // namespace Brindlecote::Game
