// The base of the tests that play the snake on boards drawn as text (the notation of tools/levels/snake/Board.h). A
// drawing is centred on cell (0, 0), like a level.
//
//   Play({"oo@S.", "#####"});
//   Move("R");
//   EXPECT_EQ(Picture(), Drawing({".oo@S", "#####"}));
#pragma once

#include "platform/base/Format.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/snake/Snake.h"
#include "tests/support/GameTest.h"
#include "tools/levels/Drawing.h"
#include "ui/game/UIID.h"

namespace Brindlecote::Game {

using Levels::Drawing;

class SnakeTest : public GameTest {
 protected:
  // The solution is written in the letters U, D, L and R.
  static LevelPtr LevelOf(const Drawing& drawing, std::string_view solution = "");

  // Plays the drawing as that numbered level. It launches the game unless that is running.
  void Play(const Drawing& drawing, std::string_view solution = "", int level = 4);

  // Presses the key of each letter, and waits until its round has ended one way or another.
  void Move(std::string_view moves);
  void Strike(char move);

  // The board as it stands, within the frame of the last drawing. The snake is drawn over what it covers.
  Drawing Picture() const;

  static GameAdventureMgr& Level() { return *Ref(GameAdventureMgr::Current()); }
  static GameRoundState Round() { return Level().curGameRoundState(); }
  static bool HasWon() { return !Level().snake() || Level().snake()->isWin(); }
  static bool HasDied() { return Level().snake() && Level().snake()->isDie(); }
  static bool IsOpen(UIID panel);

  // The parameters of a report of that level.
  static Value Rank(int level) { return ValueMap{{"item_rank", level}}; }

  // Those that began since the last call, in order.
  std::vector<std::string> TakeSounds() { return std::exchange(m_Sounds, {}); }

  // Seconds until `done` holds; it throws when that takes too long.
  double TimeUntil(const std::function<bool()>& done);

 private:
  Drawing m_Drawing;
  std::vector<std::string> m_Sounds;
  Object m_Ear;
};

}  // namespace Brindlecote::Game
