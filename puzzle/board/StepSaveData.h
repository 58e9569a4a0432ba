// The undo history: the board and the snake as they were before each move. It lives in memory only.
#pragma once

#include <optional>

#include "puzzle/board/MapObject.h"
#include "puzzle/snake/SnakeBody.h"

namespace Brindlecote::Game {

struct RecordTileMapObjectData : TileMapObjectData {
  MapObjectArgs args;

  bool operator==(const RecordTileMapObjectData&) const = default;
};

struct RecordMapObjectData {
  std::vector<RecordTileMapObjectData> tileMapObjectDatas;
  std::vector<Vec3Int> tileMapDates;  // The wall cells alone, however far apart they lie.

  void SetObjData(const MapObject& object) { tileMapObjectDatas.push_back({object.data, object.args()}); }
  void SetTileMapData(std::vector<Vec3Int> walls) { tileMapDates = std::move(walls); }

  bool operator==(const RecordMapObjectData&) const = default;
};

struct StepData {
  RecordMapObjectData objsData;
  std::vector<SnakeBodyInfo> snakeBodys;
};

class StepSaveData {
 public:
  int stepCount() const { return static_cast<int>(m_StepDatasList.size()); }

  void AddStep(StepData step) { m_StepDatasList.push_back(std::move(step)); }
  void Clean() { m_StepDatasList.clear(); }

  std::optional<StepData> BackStep() {
    if (m_StepDatasList.empty()) return std::nullopt;
    StepData last = std::move(m_StepDatasList.back());
    m_StepDatasList.pop_back();
    return last;
  }

 private:
  std::vector<StepData> m_StepDatasList;
};

}  // namespace Brindlecote::Game
