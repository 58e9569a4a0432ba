// A grid of tiles. Cell 0,0 has its lower left corner at the node; x runs to the right and y up.
#pragma once

#include <map>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Tovane {

// A .tile file: {"sprite": NAME} for one picture, or {"atlas": FOLDER} for one picture to each neighbourhood, named by
// the sum of N=1 E=2 S=4 W=8 NE=16 SE=32 SW=64 NW=128. A corner counts only when both sides beside it do.
class Tile final : public Asset {
 public:
  explicit Tile(const AssetFile& file);

  // A neighbourhood without a picture of its own takes that of the lone tile.
  const SpritePtr& SpriteFor(int neighbours) const;

 private:
  std::map<int, SpritePtr> m_Sprites;
};

using TilePtr = AssetPtr<Tile>;

// A box of cells.
struct BoundsInt {
  Vec3Int position, size;
  friend bool operator==(const BoundsInt&, const BoundsInt&) = default;
};

class TileMap : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;

  // Null empties the cell.
  void SetTile(Vec3Int cell, TilePtr tile);
  TilePtr GetTile(Vec3Int cell) const;
  bool HasTile(Vec3Int cell) const { return m_Cells.contains(cell); }
  void ClearAllTiles();

  // The cells that hold a tile, and the least box around them.
  std::vector<Vec3Int> Cells() const;
  BoundsInt CellBounds() const;

  // One entry for each cell of the box, x running fastest.
  std::vector<TilePtr> GetTilesBlock(const BoundsInt& box) const;
  void SetTilesBlock(const BoundsInt& box, const std::vector<TilePtr>& tiles);

  // The picture that the cell shows among its present neighbours.
  SpritePtr GetSprite(Vec3Int cell) const;

  Vec2 CellSize() const { return m_CellSize; }
  void SetCellSize(Vec2 size) { Changes::Set(*this, m_CellSize, size); }

  // A cell's lower left corner, its centre, and the cell that a point lies in.
  Vec3 CellToLocal(Vec3Int cell) const { return cell.ToVec3().XY() * m_CellSize; }
  Vec3 CellToWorld(Vec3Int cell) const { return GetNode().ToWorld(CellToLocal(cell)); }
  Vec3 GetCellCenterLocal(Vec3Int cell) const { return CellToLocal(cell) + m_CellSize / 2; }
  Vec3 GetCellCenterWorld(Vec3Int cell) const { return GetNode().ToWorld(GetCellCenterLocal(cell)); }
  Vec3Int LocalToCell(Vec3 point) const;
  Vec3Int WorldToCell(Vec3 point) const { return LocalToCell(GetNode().ToLocal(point)); }

 private:
  struct Cell {
    TilePtr tile;
    SpritePtr sprite;  // Chosen when it is first drawn.
  };

  int NeighboursOf(Vec3Int cell) const;

  Vec2 m_CellSize{1, 1};
  std::map<Vec3Int, Cell> m_Cells;
  bool m_Changed = false;
};

}  // namespace Tovane
