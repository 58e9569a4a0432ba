/*
 * Keeps tiles by cell and picks each one's picture by which of the eight cells around it are
 * filled. SetTile only marks the map as changed; the next Draw then chooses all the sprites again,
 * because one tile can alter the pictures of its neighbours too. GetSprite works the picture out
 * afresh and does not read the stored one.
 */
#include "platform/render/TileMap.h"

#include "platform/base/Strings.h"
#include "platform/data/Json.h"

namespace Tovane {
namespace {

// Clockwise from north, as the bits of a neighbourhood are.
constexpr Vec3Int kSides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
// The four sides take bits 1 to 8, so the corners start at 16.
constexpr int kFirstCornerBit = 16;

// Cells come from level files, so they may lie at the very ends of an int.
Vec3Int Beside(Vec3Int cell, Vec3Int step) {
  // Adding in 64 bits avoids signed overflow; a step past the end of an int wraps round to the
  // other end.
  return {static_cast<int>(int64_t{cell.x} + step.x), static_cast<int>(int64_t{cell.y} + step.y), cell.z};
}

// Both ends count, so -2 to 3 gives 6. The full range of an int would give 2^32, hence the cap.
int CountBetween(int low, int high) { return std::min<int64_t>(int64_t{high} - low + 1, INT32_MAX); }

template <class Visit>
void ForEachCell(const BoundsInt& box, Visit visit) {
  for (int y = 0; y < box.size.y; ++y) {
    for (int x = 0; x < box.size.x; ++x) visit(Beside(box.position, {x, y}));
  }
}

}  // namespace

Tile::Tile(const AssetFile& file) {
  const Value settings = ParseJson(file.bytes);
  if (settings["atlas"].IsNull()) {
    // Stored under 0, the lone picture serves every neighbourhood through the fallback in
    // SpriteFor.
    m_Sprites[0] = file.store.Require<Sprite>(settings["sprite"].As<std::string>());
    return;
  }
  const SpriteAtlas atlas(file.store, settings["atlas"].As<std::string>());
  for (const SpritePtr& sprite : atlas.Sprites()) {
    // Pictures whose names are not numbers are passed over.
    if (const auto neighbours = ParseNumber<int>(sprite->Name())) m_Sprites[*neighbours] = sprite;
  }
  if (!m_Sprites.contains(0)) throw DataError("its atlas has no picture \"0\"");
}

const SpritePtr& Tile::SpriteFor(int neighbours) const {
  return m_Sprites.at(m_Sprites.contains(neighbours) ? neighbours : 0);
}

void TileMap::Describe(Fields& fields) {
  Renderer::Describe(fields);
  FIELDS(m_CellSize);
}

void TileMap::Draw(Painter& painter) {
  const bool changed = std::exchange(m_Changed, false);
  for (auto& [position, cell] : m_Cells) {
    if (changed) cell.sprite = GetSprite(position);
    Quad quad = QuadOf(cell.sprite, Rect::Around(GetCellCenterLocal(position).XY(), cell.sprite->WorldSize()));
    quad.cell = m_CellSize;
    painter.Draw(quad);
  }
}

void TileMap::SetTile(Vec3Int cell, TilePtr tile) {
  m_Changed = true;
  Changes::Note(*this);
  if (tile) {
    // The new cell has no sprite yet. m_Changed makes Draw choose one before it reads the sprite's
    // size.
    m_Cells[cell] = {std::move(tile)};
  } else {
    m_Cells.erase(cell);
  }
}

void TileMap::ClearAllTiles() {
  if (m_Cells.empty()) return;
  m_Cells.clear();
  Changes::Note(*this);
}

TilePtr TileMap::GetTile(Vec3Int cell) const { return HasTile(cell) ? m_Cells.at(cell).tile : nullptr; }

std::vector<Vec3Int> TileMap::Cells() const {
  std::vector<Vec3Int> positions;
  positions.reserve(m_Cells.size());
  for (const auto& [position, cell] : m_Cells) positions.push_back(position);
  return positions;
}

BoundsInt TileMap::CellBounds() const {
  if (m_Cells.empty()) return {};
  const std::vector<Vec3Int> cells = Cells();
  const auto [left, right] = std::ranges::minmax(cells, {}, &Vec3Int::x);
  const auto [bottom, top] = std::ranges::minmax(cells, {}, &Vec3Int::y);
  return {{left.x, bottom.y}, {CountBetween(left.x, right.x), CountBetween(bottom.y, top.y), 1}};
}

std::vector<TilePtr> TileMap::GetTilesBlock(const BoundsInt& box) const {
  std::vector<TilePtr> tiles;
  ForEachCell(box, [&](Vec3Int cell) { tiles.push_back(GetTile(cell)); });
  return tiles;
}

void TileMap::SetTilesBlock(const BoundsInt& box, const std::vector<TilePtr>& tiles) {
  size_t next = 0;
  // Throws when the list is shorter than the box; the cells before that point are already set by
  // then.
  ForEachCell(box, [&](Vec3Int cell) { SetTile(cell, tiles.at(next++)); });
}

SpritePtr TileMap::GetSprite(Vec3Int cell) const {
  const TilePtr tile = GetTile(cell);
  return tile ? tile->SpriteFor(NeighboursOf(cell)) : nullptr;
}

Vec3Int TileMap::LocalToCell(Vec3 point) const {
  // A cell's own corner must fall in it, however the conversions rounded.
  constexpr float kSlack = 1e-4f, kFarthest = 1e9f;
  const auto index = [&](float cells) {
    // With the slack, 2.99999 cells falls in cell 3. The limits keep the cast within an int, and
    // fmax turns NaN into the lower one.
    return static_cast<int>(std::fmin(std::fmax(std::floor(cells + kSlack), -kFarthest), kFarthest));
  };
  return {index(point.x / m_CellSize.x), index(point.y / m_CellSize.y)};
}

int TileMap::NeighboursOf(Vec3Int cell) const {
  const auto has = [&](Vec3Int step) { return HasTile(Beside(cell, step)); };
  int neighbours = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec3Int side = kSides[i], next = kSides[(i + 1) % 4];
    if (!has(side)) continue;
    neighbours |= 1 << i;
    // Corner i lies between side i and the next one clockwise. With north, east and north-east
    // filled, the sum is 1 + 16 + 2 = 19.
    if (has(next) && has(side + next)) neighbours |= kFirstCornerBit << i;
  }
  return neighbours;
}

}  // namespace Tovane
