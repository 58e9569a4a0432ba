// One frog level: the cells of the pond (land, stones, flies, lily pads and the frog's start) and the solution that the
// hint shows step by step. The member names are those of the level files. Play never changes a loaded record: every
// object works on its own copy of its entry.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/data/Fields.h"
#include "puzzle/level/CommonDirEnum.h"

namespace Brindlecote::Game {

// None is never stored: it is what a cell query answers for open water.
NAMED_ENUM(FrogMapObjectType, Ground, Stone, Monster, Leaf, Player, None);

// The first four equal CommonDirEnum. Hold steps are made while the tongue is held on a stone; Attack is a shot that
// eats or pulls.
NAMED_ENUM(GameFrogKeyEnum, Up, Down, Left, Right, HoldUp, HoldDown, HoldLeft, HoldRight, Attack);

constexpr bool IsHoldKey(GameFrogKeyEnum key) {
  return key >= GameFrogKeyEnum::HoldUp && key <= GameFrogKeyEnum::HoldRight;
}
constexpr GameFrogKeyEnum HoldKeyOf(CommonDirEnum dir) {
  return static_cast<GameFrogKeyEnum>(static_cast<int>(dir) + static_cast<int>(GameFrogKeyEnum::HoldUp));
}

struct FrogMapObjectDataEntity {
  FrogMapObjectType frogMapObjectType{};
  int x = 0, y = 0;

  FrogMapObjectDataEntity() = default;
  FrogMapObjectDataEntity(FrogMapObjectType type, int col, int row) : frogMapObjectType(type), x(col), y(row) {}

  Vec3Int GetCellPos() const { return {x, y}; }
  void SetCellPos(Vec3Int pos) { x = pos.x, y = pos.y; }
  FrogMapObjectDataEntity Clone() const { return *this; }

  void Describe(Fields& fields) { FIELDS(frogMapObjectType, x, y); }
  bool operator==(const FrogMapObjectDataEntity&) const = default;
};

struct FrogMapObjectData {
  std::vector<FrogMapObjectDataEntity> frogMapObjectDatas;

  void AddData(FrogMapObjectType type, int x, int y) { frogMapObjectDatas.emplace_back(type, x, y); }

  void Describe(Fields& fields) { FIELDS(frogMapObjectDatas); }
  bool operator==(const FrogMapObjectData&) const = default;
};

// One step of a solution, and where its marker stands.
struct FrogGameTip {
  GameFrogKeyEnum inputKey{};
  Vec3Int pos;

  FrogGameTip() = default;
  FrogGameTip(GameFrogKeyEnum key, Vec3Int cell) : inputKey(key), pos(cell) {}
  FrogGameTip Clone() const { return *this; }

  void Describe(Fields& fields) { FIELDS(inputKey, pos); }
  bool operator==(const FrogGameTip&) const = default;
};

struct FrogGameTipData {
  std::vector<FrogGameTip> tips;

  void AddStep(GameFrogKeyEnum key, Vec3Int pos) { tips.emplace_back(key, pos); }
  void Reset() { tips.clear(); }
  FrogGameTipData Clone() const { return *this; }

  void Describe(Fields& fields) { FIELDS(tips); }
  bool operator==(const FrogGameTipData&) const = default;
};

struct FrogMapSaveData {
  static constexpr int kMaxCoordinate = 1000;
  static constexpr size_t kMaxEntries = 10'000;

  FrogMapObjectData frogMapObjectData;
  FrogGameTipData levelTipsData;

  // For a level-making tool; the game never calls these.
  void AddMapObjectData(FrogMapObjectType type, int x, int y) { frogMapObjectData.AddData(type, x, y); }
  void ClearMapObjectData() { frogMapObjectData.frogMapObjectDatas.clear(); }
  void AddTipData(GameFrogKeyEnum key, Vec3Int pos) { levelTipsData.AddStep(key, pos); }
  void ClearTipData() { levelTipsData.Reset(); }

  // The first entry on that cell, or a None entry there, not added to the list. A cell with z other than 0 is no
  // cell of the pond.
  FrogMapObjectDataEntity GetMapObjectByPos(Vec3Int cellPos) const;

  std::vector<Vec3Int> Cells() const;           // Of every entry, ground included.
  const FrogMapObjectDataEntity* Frog() const;  // The first Player entry.

  void Describe(Fields& fields) { FIELDS(frogMapObjectData, levelTipsData); }
  bool operator==(const FrogMapSaveData&) const = default;
};

using FrogLevelPtr = std::shared_ptr<const FrogMapSaveData>;

// The way in for every frog level text. One that is malformed, holds no frog, an unknown kind or a coordinate out of
// bounds is logged under the name `source` and gives null.
FrogLevelPtr ReadFrogLevel(std::string_view json, std::string_view source);

}  // namespace Brindlecote::Game
