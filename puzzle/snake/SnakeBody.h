// One segment of the snake. Its node stands on the corner of its cell; the first child carries the picture and turns.
#pragma once

#include "platform/render/SpriteRenderer.h"
#include "puzzle/level/TileMapSaveData.h"

namespace Brindlecote::Game {

// The head's expressions: children of its picture.
namespace Face {
inline constexpr char kIdle[] = "Idle", kApple[] = "Apple", kTrap[] = "Trap";
}

// All that an undo must know of a segment.
struct SnakeBodyInfo {
  Vec3Int cellPos;
  Vec3 worldPos;
  CommonDirEnum L{}, R{};
  TileMapObjectType snakeBodyType = TileMapObjectType::SnakeBody;
  std::string curShowNameIgnoreHeadOrBody;
};

class SnakeBody : public Behaviour {
 public:
  CommonDirEnum L{};  // The step from the segment behind into this one.
  CommonDirEnum R{};  // The step from this one to the segment ahead; for the head, the way it faces.

  Vec3Int CellPos() const { return m_CellPos; }
  void SetCellPos(Vec3Int cell) { m_CellPos = cell; }
  void SetWorldPos(Vec3 position) { GetNode().SetPosition(position); }
  void MoveWithAnim(Vec3 position, float seconds);

  Node& logicCenterTransform() const { return GetNode().Child(0); }
  SpriteRenderer* Img() const { return GetNode().GetInChildren<SpriteRenderer>(); }

  // The first does nothing to a head, the second nothing to any other segment.
  void SetBodySp(std::string_view name, const SpriteAtlas& atlas);
  void SetHeadEmo(std::string_view name);

  // While a hint plays, the head wears the first streak and the tail the second.
  void AddSnakeSpeedEff();
  void AddSnakeSpeedEff2();
  void ClearSnakeSpeedEff2();
  bool HasSnakeSpeedEff2() const { return m_SnakeSpeedEff2 && !m_SnakeSpeedEff2->IsDestroyed(); }

  SnakeBodyInfo Clone() const;
  void Paste(const SnakeBodyInfo& info);
  void CopyCurInfoTo(SnakeBody& other) const { other.Paste(Clone()); }

 private:
  Node& Wear(std::string_view effect, std::string name);

  Vec3Int m_CellPos;
  TileMapObjectType m_SnakeBodyType = TileMapObjectType::SnakeBody;
  std::string m_CurShowName;  // A sprite's name, or the head's expression.
  Ref<Node> m_SnakeSpeedEff2;
};

// Mirrors a side view that has been turned to face left, so that it does not stand on its head.
class KeepUpright : public Behaviour {
 public:
  void OnLateFrame() override;
};

}  // namespace Brindlecote::Game
