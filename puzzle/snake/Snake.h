// The snake: a chain of segments, head first, and the rules of one move. What follows a move (gravity, the pepper's
// flight, the win or the loss) is the level manager's. Each group below has a source file of its own.
#pragma once

#include <span>

#include "puzzle/board/Board.h"
#include "puzzle/snake/SnakeBody.h"

namespace Brindlecote::Game {

class GameAdventureMgr;

class Snake : public Behaviour {
 public:
  // Seconds to a cell, for everything that slides, falls or flies.
  static constexpr float kMoveSpeed = 0.1f;

  // --- Snake.cpp: the body and how it looks ---

  void Init(std::span<const TileMapObjectData> pieces, GameAdventureMgr& game);
  void Clean() { GetNode().Destroy(); }

  // A blast may leave any part of the snake, or nothing.
  const std::vector<SnakeBody*>& bodys() const { return m_Bodys; }
  SnakeBody& Head() const { return *m_Bodys.front(); }
  SnakeBody& Tail() const { return *m_Bodys.back(); }
  bool Occupies(Vec3Int cell) const;
  bool Touches(Vec3Int cell) const;

  bool isWin() const { return m_IsWin; }
  bool isDie() const { return m_IsDie; }
  void MarkDead() { m_IsDie = true; }

  // The cell changes at once; the picture follows.
  void Slide(SnakeBody& segment, Vec3Int cell);

  void UpdateBodyDir();
  void UpdateSnakeFaceState();
  void UpdateSkinShow();

  std::vector<SnakeBodyInfo> Record() const;
  void Paste(std::span<const SnakeBodyInfo> segments);  // It comes back alive, and has not won.

  static CommonDirEnum GetOppsitDir(CommonDirEnum dir);  // Throws std::out_of_range for what is no direction.
  static bool IsLeftRotate(CommonDirEnum R, CommonDirEnum L);

  // --- Moving.cpp ---

  void OnGetMoveCommand(CommonDirEnum dir);
  bool IfCanMove(CommonDirEnum dir) const;

  // Whether a stone or a bomb can enter the cell, pushed or falling.
  bool IfCanPassStone(Vec3Int cell) const;

  // Lets the restart button call for attention when no move is left.
  void CheckReplay() const;

  // --- Crumbling.cpp ---

  // After an undo, blocks that the snake does not touch become whole instead of falling to pieces.
  void CheckFrag(bool isStepBack = false);
  void CheckBombTrigger();
  void CheckSurroundings();  // Both.

  static bool IsInnerRange(Vec3Int target, Vec3Int center, int radius);

  // --- Effects.cpp ---

  void PlayPepperFx();
  void StopPepperFx();
  void BurnAheadObj(Vec3Int cell, int range, CommonDirEnum dir);
  void ShowBlood(Vec3Int cell) const;
  void ShowDeath() const;

 private:
  Board& board() const;

  SnakeBody& MakeSegment(bool isHead);
  void Append(const SnakeBodyInfo& info);
  void UpdateBodySpriteDirShow();

  void MoveTo(Vec3Int target);
  Vec3Int HandDown(size_t first, Vec3Int cell);
  void DieOn(Vec3Int cell);
  void Arrive(Vec3Int cell, Vec3Int oldTailCell);
  bool Eat(TileMapObjectType kind, Vec3Int cell);
  void Grow(Vec3Int cell);
  void Ignite();
  void Enter(MapObject& exit);
  void DoInExitAnim(size_t first, Vec3Int cell);
  void DoPassStone(MapObject& block, Vec3Int cell);

  void BoomBomb(int radius);

  float PepperSeconds() const;

  GameAdventureMgr* m_Game = nullptr;  // It outlives its snake.
  std::vector<SnakeBody*> m_Bodys;
  Ref<Node> m_PepperFx, m_FireFx;
  bool m_IsWin = false, m_IsDie = false;
};

}  // namespace Brindlecote::Game
