#include "puzzle/level/TileMapSaveData.h"

#include "platform/base/Format.h"
#include "platform/base/PlatformLog.h"
#include "platform/data/Json.h"

namespace Brindlecote::Game {
namespace {

void ValidateCell(Vec3Int cell) {
  constexpr int kLimit = TileMapSaveData::kMaxCoordinate;
  for (const int coordinate : {cell.x, cell.y, cell.z}) {
    if (coordinate < -kLimit || coordinate > kLimit) {
      throw DataError(Format("the coordinate {0} is beyond {1}", coordinate, kLimit));
    }
  }
}

void ValidateKind(TileMapObjectType kind) {
  if (!IsSnakePiece(kind) && std::ranges::count(kObjectKinds, kind) == 0) {
    throw DataError(Format("{0} is no kind of object", kind));
  }
}

}  // namespace

std::vector<Vec3Int> TileMapSaveData::Cells() const {
  std::vector<Vec3Int> cells;
  for (const TileMapLayerData& wall : tileMapData.tileMapLayerDatas) cells.push_back(wall.GetV3Int());
  for (const TileMapObjectData& object : mapObjectData.tileMapObjectDatas) cells.push_back(object.GetCellPos());
  return cells;
}

std::vector<TileMapObjectData> TileMapSaveData::SnakePieces() const {
  std::vector<TileMapObjectData> pieces;
  for (const TileMapObjectData& object : mapObjectData.tileMapObjectDatas) {
    if (object.tileMapObjectType == TileMapObjectType::SnakeHead) pieces.insert(pieces.begin(), object);
    if (object.tileMapObjectType == TileMapObjectType::SnakeBody) pieces.push_back(object);
  }
  return pieces;
}

void TileMapSaveData::Validate() const {
  const std::vector<TileMapObjectData>& objects = mapObjectData.tileMapObjectDatas;
  const size_t entries = tileMapData.tileMapLayerDatas.size() + objects.size() + levelTipsData.tips.size();
  if (entries > kMaxEntries) throw DataError(Format("it has more than {0} entries", kMaxEntries));

  const auto heads = std::ranges::count(objects, TileMapObjectType::SnakeHead, &TileMapObjectData::tileMapObjectType);
  if (heads != 1) throw DataError(Format("it has {0} heads", heads));

  std::ranges::for_each(objects, ValidateKind, &TileMapObjectData::tileMapObjectType);
  std::ranges::for_each(Cells(), ValidateCell);
  std::ranges::for_each(levelTipsData.tips, ValidateCell, &GameTip::pos);
}

LevelPtr ReadLevel(std::string_view json, std::string_view source) {
  try {
    auto level = std::make_shared<TileMapSaveData>(FromJson<TileMapSaveData>(json));
    level->Validate();
    return level;
  } catch (const DataError& error) {
    PlatformLog::Error(Format("Can't read the level {0}: {1}", source, error.what()));
    return nullptr;
  }
}

}  // namespace Brindlecote::Game
