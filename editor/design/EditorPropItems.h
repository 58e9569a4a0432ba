// The small behaviours of the design screen and the lobby's previews: a grid of square cells centred on cell (0, 0),
// a palette entry, and an item that stands on a cell.
#pragma once

#include <cmath>

#include "platform/scene/Node.h"
#include "puzzle/level/TileMapSaveData.h"

namespace Brindlecote::Game {

// Cell (0, 0) is centred on the node's pivot; x runs right and y up, as on the board.
class CellGrid : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_CellSize); }

  float cellSize() const { return m_CellSize; }
  Vec3Int LocalToCell(Vec2 point) const {
    return {static_cast<int>(std::lround(point.x / m_CellSize)), static_cast<int>(std::lround(point.y / m_CellSize))};
  }
  Vec2 GetCellCenterLocal(Vec3Int cell) const { return Vec2(cell.x, cell.y) * m_CellSize; }

 private:
  float m_CellSize = 30;
};

// One kind on the palette. Its node is named Palette + the kind, and has a child "On" shown while it is chosen.
class EditorPropMenuItem : public Behaviour {
 public:
  TileMapObjectType objType = TileMapObjectType::None;

  void Describe(Fields& fields) override { FIELDS(objType); }
};

// An item on a cell: a placed piece of a design, or a piece of a preview.
class EditorPropUseItem : public Behaviour {
 public:
  TileMapObjectType objType = TileMapObjectType::None;
  int x = 0, y = 0;

  void Describe(Fields& fields) override { FIELDS(objType); }

  void SetCellPos(Vec3Int cell) { x = cell.x, y = cell.y; }
  Vec3Int GetCellPos() const { return {x, y, 0}; }

  // Onto its cell of the grid that it stands in.
  void PlaceOn(const CellGrid& grid, Vec3Int cell) {
    SetCellPos(cell);
    GetNode().SetLocalRotation(0);
    GetNode().SetAnchoredPosition(grid.GetCellCenterLocal(cell));
  }
};

}  // namespace Brindlecote::Game
