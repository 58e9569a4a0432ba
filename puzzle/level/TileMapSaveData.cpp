/*
 * Turns level text into a checked record and derives lists of cells and snake pieces from it.
 * ReadLevel parses first and validates second, and both stages run inside Reading, which turns a
 * DataError into a log line and a false result. The checks throw at the first fault, so one reason
 * is logged for each rejected level.
 */
#include "puzzle/level/TileMapSaveData.h"

#include "core/log/Log.h"
#include "platform/data/Json.h"

namespace Brindlecote::Game {
namespace {

// The limit itself is allowed: 1000 and -1000 pass, 1001 throws.
void ValidateCell(Vec3Int cell) {
  constexpr int kLimit = TileMapSaveData::kMaxCoordinate;
  for (const int coordinate : {cell.x, cell.y, cell.z}) {
    if (coordinate < -kLimit || coordinate > kLimit) {
      throw DataError(Format("the coordinate {0} is beyond {1}", coordinate, kLimit));
    }
  }
}

// BaseWall and None match neither test, so either of them in the object list rejects the level.
void ValidateKind(TileMapObjectType kind) {
  if (!IsSnakePiece(kind) && std::ranges::count(kObjectKinds, kind) == 0) {
    throw DataError(Format("{0} is no kind of object", kind));
  }
}

void Validate(const TileMapSaveData& level) {
  const std::vector<TileMapObjectData>& objects = level.mapObjectData.tileMapObjectDatas;
  const size_t entries = level.tileMapData.tileMapLayerDatas.size() + objects.size() + level.levelTipsData.tips.size();
  // Counted before the passes below, so Cells() never copies more than the limit here.
  if (entries > level.kMaxEntries) throw DataError(Format("it has more than {0} entries", level.kMaxEntries));

  const auto heads = std::ranges::count(objects, TileMapObjectType::SnakeHead, &TileMapObjectData::tileMapObjectType);
  if (heads != 1) throw DataError(Format("it has {0} heads", heads));

  std::ranges::for_each(objects, ValidateKind, &TileMapObjectData::tileMapObjectType);
  std::ranges::for_each(level.Cells(), ValidateCell);
  // Cells() leaves the solution out, so its positions need a pass of their own.
  std::ranges::for_each(level.levelTipsData.tips, ValidateCell, &GameTip::pos);
}

bool Reading(std::string_view source, const auto& step) {
  try {
    step();
    return true;
  } catch (const DataError& error) {
    Log::e("Can't read the level {0}: {1}", source, error.what());
    return false;
  }
}

}  // namespace

std::vector<Vec3Int> TileMapSaveData::Walls() const {
  std::vector<Vec3Int> cells;
  for (const TileMapLayerData& wall : tileMapData.tileMapLayerDatas) cells.push_back(wall.GetV3Int());
  return cells;
}

std::vector<Vec3Int> TileMapSaveData::Cells() const {
  std::vector<Vec3Int> cells = Walls();
  for (const TileMapObjectData& object : mapObjectData.tileMapObjectDatas) cells.push_back(object.GetCellPos());
  return cells;
}

std::vector<TileMapObjectData> TileMapSaveData::SnakePieces() const {
  std::vector<TileMapObjectData> pieces;
  for (const TileMapObjectData& object : mapObjectData.tileMapObjectDatas) {
    // Inserting at the front keeps the body's order: body A, head, body B becomes head, A, B.
    if (object.tileMapObjectType == TileMapObjectType::SnakeHead) pieces.insert(pieces.begin(), object);
    if (object.tileMapObjectType == TileMapObjectType::SnakeBody) pieces.push_back(object);
  }
  return pieces;
}

bool TileMapSaveData::IsValid(std::string_view source) const {
  return Reading(source, [this] { Validate(*this); });
}

LevelPtr ReadLevel(std::string_view json, std::string_view source) {
  const auto level = std::make_shared<TileMapSaveData>();
  const bool isRead = Reading(source, [&] {
    // Thrown inside the step, so an oversized text is logged like a malformed one, and before any
    // parsing.
    if (json.size() > kLargestLevelFile) throw DataError(Format("it is larger than {0} bytes", kLargestLevelFile));
    *level = FromJson<TileMapSaveData>(json);
  });
  // After a failed read, && skips validation, so a half-filled record is neither checked nor
  // logged a second time.
  return isRead && level->IsValid(source) ? level : nullptr;
}

}  // namespace Brindlecote::Game
