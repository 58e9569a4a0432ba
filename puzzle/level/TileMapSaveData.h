// One snake level: its walls, its objects with the snake among them, and the solution that the hint plays. The member
// names are those of the level files. All of it is plain values, so a copy shares nothing with its source.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/data/Fields.h"
#include "puzzle/level/CommonDirEnum.h"

namespace Brindlecote::Game {

// BaseWall stands only in the wall layer, and None is the editor's "nothing chosen".
NAMED_ENUM(TileMapObjectType, Apple, Stone, Trap, Gear, Exit, SnakeHead, SnakeBody, BaseWall, Frag, Pepper, Bomb,
           Trigger, None);

// What may stand on a board besides the snake and the walls.
inline constexpr std::array kObjectKinds{
    TileMapObjectType::Apple,  TileMapObjectType::Stone, TileMapObjectType::Trap,
    TileMapObjectType::Gear,   TileMapObjectType::Exit,  TileMapObjectType::Frag,
    TileMapObjectType::Pepper, TileMapObjectType::Bomb,  TileMapObjectType::Trigger};

constexpr bool IsSnakePiece(TileMapObjectType kind) {
  return kind == TileMapObjectType::SnakeHead || kind == TileMapObjectType::SnakeBody;
}

struct TileMapObjectData {
  TileMapObjectType tileMapObjectType{};
  int x = 0, y = 0;

  Vec3Int GetCellPos() const { return {x, y}; }
  void SetCellPos(Vec3Int cell) { x = cell.x, y = cell.y; }
  TileMapObjectData Clone() const { return *this; }

  void Describe(Fields& fields) { FIELDS(tileMapObjectType, x, y); }
  bool operator==(const TileMapObjectData&) const = default;
};

// A wall cell. Its type is written as BaseWall and never looked at.
struct TileMapLayerData : TileMapObjectData {
  TileMapLayerData() = default;
  TileMapLayerData(int col, int row) : TileMapObjectData{TileMapObjectType::BaseWall, col, row} {}

  Vec3Int GetV3Int() const { return GetCellPos(); }
};

struct TileMapData {
  std::vector<TileMapLayerData> tileMapLayerDatas;

  void AddData(int x, int y) { tileMapLayerDatas.emplace_back(x, y); }

  void Describe(Fields& fields) { FIELDS(tileMapLayerDatas); }
  bool operator==(const TileMapData&) const = default;
};

struct MapObjectData {
  std::vector<TileMapObjectData> tileMapObjectDatas;

  void AddData(TileMapObjectType type, int x, int y) { tileMapObjectDatas.push_back({type, x, y}); }

  void Describe(Fields& fields) { FIELDS(tileMapObjectDatas); }
  bool operator==(const MapObjectData&) const = default;
};

// One step of a solution: the direction pressed, and the cell that the head enters.
struct GameTip {
  CommonDirEnum dir{};
  Vec3Int pos;

  GameTip Clone() const { return *this; }

  void Describe(Fields& fields) { FIELDS(dir, pos); }
  bool operator==(const GameTip&) const = default;
};

struct GameTipData {
  std::vector<GameTip> tips;

  void AddStep(CommonDirEnum dir, Vec3Int pos) { tips.push_back({dir, pos}); }
  void Reset() { tips.clear(); }
  GameTipData Clone() const { return *this; }

  void Describe(Fields& fields) { FIELDS(tips); }
  bool operator==(const GameTipData&) const = default;
};

struct TileMapSaveData {
  static constexpr int kMaxCoordinate = 1000;
  static constexpr size_t kMaxEntries = 10'000;

  TileMapData tileMapData;
  MapObjectData mapObjectData;
  GameTipData levelTipsData;

  void AddTileMapData(int x, int y) { tileMapData.AddData(x, y); }
  void ClearTileMapData() { tileMapData = {}; }
  void AddMapObjectData(TileMapObjectType type, int x, int y) { mapObjectData.AddData(type, x, y); }
  void ClearMapObjectData() { mapObjectData = {}; }
  void AddTipData(CommonDirEnum dir, Vec3Int pos) { levelTipsData.AddStep(dir, pos); }
  void ClearTipData() { levelTipsData.Reset(); }

  std::vector<Vec3Int> Walls() const;
  std::vector<Vec3Int> Cells() const;  // Of the walls and of the objects.

  // The head, wherever it is listed, and then the body in the order of the list.
  std::vector<TileMapObjectData> SnakePieces() const;

  // Whether a board can be built from this. If not, the reason is logged under the name `source`.
  bool IsValid(std::string_view source) const;

  void Describe(Fields& fields) { FIELDS(tileMapData, mapObjectData, levelTipsData); }
  bool operator==(const TileMapSaveData&) const = default;
};

// The cache, the editor and the board share one record: a test run leaves its solution in the design.
using LevelPtr = std::shared_ptr<TileMapSaveData>;

// No level of either game comes near it; a downloaded one is cut off there too.
inline constexpr size_t kLargestLevelFile = 1 << 20;

// The way in for every level text, since levels also come from other players. A text that is malformed, larger than
// kLargestLevelFile or no valid level is logged under the name `source` and gives null.
LevelPtr ReadLevel(std::string_view json, std::string_view source);

}  // namespace Brindlecote::Game
