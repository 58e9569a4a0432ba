// The walls and the objects of the level in play: what stands on which cell, and where a cell lies in the world. It
// knows none of the rules.
#pragma once

#include <map>
#include <span>

#include "platform/render/TileMap.h"
#include "platform/scene/Template.h"
#include "puzzle/board/MapObject.h"

namespace Brindlecote::Game {

class Board : public Behaviour {
 public:
  // Among them, BaseWall stands for a wall tile.
  using Kinds = std::span<const TileMapObjectType>;

  // The play area reaches this far from cell (0, 0). Whatever sinks below it has fallen out.
  static constexpr int kLastColumn = 17, kLastRow = 9;
  static bool IsBelowPlayArea(Vec3Int cell) { return cell.y < -kLastRow; }
  static bool IsInPlayArea(Vec3Int cell) { return std::abs(cell.x) <= kLastColumn && std::abs(cell.y) <= kLastRow; }

  void Describe(Fields& fields) override { FIELDS(m_TileMap, m_ObjectLayer, m_TipsLayer); }

  TileMap& TM() const { return *m_TileMap; }
  Node& ObjectLayer() const { return *m_ObjectLayer; }
  Node& TipsLayer() const { return *m_TipsLayer; }

  // In the world. Objects stand on a cell's centre, the snake's segments on its lower left corner.
  Vec3 CenterOf(Vec3Int cell) const { return TM().GetCellCenterWorld(cell); }
  Vec3 CornerOf(Vec3Int cell) const { return TM().CellToWorld(cell); }

  // A copy of the template on the cell's centre.
  Node& Place(const Template& source, Node& layer, Vec3Int cell) const;

  // --- Walls ---

  bool IsWall(Vec3Int cell) const { return TM().HasTile(cell); }
  std::vector<Vec3Int> Walls() const;
  void LayWalls(std::span<const Vec3Int> cells, const TilePtr& tile);  // In place of those that stand.
  void RemoveWall(Vec3Int cell) { TM().SetTile(cell, nullptr); }

  // --- Objects. The lists are snapshots, so objects may go while one is walked. ---

  std::vector<MapObject*> ObjectsOf(TileMapObjectType kind) const;
  std::vector<MapObject*> AllObjects() const;  // Kind by kind.
  MapObject* Find(TileMapObjectType kind, Vec3Int cell) const;
  bool Holds(Vec3Int cell, Kinds kinds) const;

  void Add(const Template& source, const TileMapObjectData& data, MapObjectArgs args);

  // The cell changes at once; the picture follows.
  void Slide(MapObject& object, Vec3Int cell, float seconds);

  // The object leaves the board at once; its picture may stay for a moment.
  void Remove(MapObject& object, float lingerSeconds = 0);
  void RemoveAllObjects();

  // Puts the stones and the bombs lowest first.
  void SortStoneOrder();

 private:
  Ref<TileMap> m_TileMap;
  Ref<Node> m_ObjectLayer, m_TipsLayer;
  std::map<TileMapObjectType, std::vector<MapObject*>> m_MapObjsDict;  // Only Remove destroys them.
};

// What can be pushed, and falls.
inline constexpr std::array kBlockKinds{TileMapObjectType::Stone, TileMapObjectType::Bomb};

}  // namespace Brindlecote::Game
