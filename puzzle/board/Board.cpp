/*
 * Keeps the objects of a level in lists by kind, beside the wall tiles of the tile map, and
 * answers from the two what stands on a cell. Sliding or removing an object changes the lists or
 * its data at once, while its node follows or lingers, so look-ups go by the state of play and not
 * by the picture.
 */
#include "puzzle/board/Board.h"

#include "platform/animation/Tween.h"

namespace Brindlecote::Game {

Node& Board::Place(const Template& source, Node& layer, Vec3Int cell) const {
  Node& copy = source.Instantiate(&layer);
  copy.SetPosition(CenterOf(cell));
  return copy;
}

std::vector<Vec3Int> Board::Walls() const { return TM().Cells(); }

void Board::LayWalls(std::span<const Vec3Int> cells, const TilePtr& tile) {
  TM().ClearAllTiles();
  for (const Vec3Int cell : cells) TM().SetTile(cell, tile);
}

std::vector<MapObject*> Board::ObjectsOf(TileMapObjectType kind) const {
  const auto list = m_MapObjsDict.find(kind);
  return list == m_MapObjsDict.end() ? std::vector<MapObject*>() : list->second;
}

std::vector<MapObject*> Board::AllObjects() const {
  std::vector<MapObject*> all;
  for (const auto& [kind, objects] : m_MapObjsDict) all.insert(all.end(), objects.begin(), objects.end());
  return all;
}

MapObject* Board::Find(TileMapObjectType kind, Vec3Int cell) const {
  const auto list = m_MapObjsDict.find(kind);
  if (list == m_MapObjsDict.end()) return nullptr;
  const auto found = std::ranges::find(list->second, cell, &MapObject::Cell);
  return found == list->second.end() ? nullptr : *found;
}

// Walls are tiles and not listed objects, so BaseWall is answered by the tile map and the other
// kinds by Find. No kinds at all gives false.
bool Board::Holds(Vec3Int cell, Kinds kinds) const {
  return std::ranges::any_of(kinds, [&](TileMapObjectType kind) {
    return kind == TileMapObjectType::BaseWall ? IsWall(cell) : Find(kind, cell) != nullptr;
  });
}

void Board::Add(const Template& source, const TileMapObjectData& data, MapObjectArgs args) {
  Node& node = Place(source, ObjectLayer(), data.GetCellPos());
  node.SetName(EnumName(data.tileMapObjectType));
  MapObject& object = node.Add<MapObject>();
  object.data = data;
  object.SetArgs(args);
  m_MapObjsDict[object.Kind()].push_back(&object);
}

void Board::Slide(MapObject& object, Vec3Int cell, float seconds) {
  object.data.SetCellPos(cell);
  Tweens::Kill(object.GetNode());  // A longer slide still under way would leave the picture on its own cell.
  Tweens::Move(object.GetNode(), CenterOf(cell), seconds);
}

void Board::Remove(MapObject& object, float lingerSeconds) {
  // The object leaves its list before its node goes, so a look-up cannot find one that merely
  // lingers.
  std::erase(m_MapObjsDict[object.Kind()], &object);
  if (lingerSeconds > 0) {
    object.GetNode().DestroyAfter(lingerSeconds);
  } else {
    object.GetNode().Destroy();
  }
}

void Board::RemoveAllObjects() {
  for (MapObject* object : AllObjects()) object->GetNode().Destroy();
  m_MapObjsDict.clear();
}

void Board::SortStoneOrder() {
  for (const TileMapObjectType kind : kBlockKinds) {
    // A walk through the list then meets a lower block before the one above it, and blocks of the
    // same row keep their order.
    std::ranges::stable_sort(m_MapObjsDict[kind], {}, [](const MapObject* block) { return block->Cell().y; });
  }
}

}  // namespace Brindlecote::Game
