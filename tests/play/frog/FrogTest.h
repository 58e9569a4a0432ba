// The base of the tests that play the frog on ponds drawn as text (the notation of tools/levels/frog/Pond.h), centred
// on cell (0, 0) like a level. Steps are written as in the level tool: U, D, L and R; u, d, l and r with the tongue
// held on a stone; X for a shot.
//
//   Play({"@.F", "#.#"});
//   Follow("RX");
//   EXPECT_TRUE(HasWon());
#pragma once

#include "frog/GameFrogLevelMgr.h"
#include "frog/frog/FrogCtl.h"
#include "tests/support/SnakeTest.h"

namespace Brindlecote::Game {

class FrogTest : public SnakeTest {
 protected:
  // With the stored solution's markers where the level tool puts them.
  static std::shared_ptr<FrogMapSaveData> PondOf(const Drawing& drawing, std::string_view solution = "");

  // Plays the drawing as that frog level. It launches the game unless that is running.
  void Play(const Drawing& drawing, std::string_view solution = "", int level = 4);

  // Each step as a player makes it: an arrow key, or the attack button pressed, held and let go as the step needs.
  // Each waits until the frog takes input again, or the level is won.
  void Follow(std::string_view steps);
  void Follow(const std::vector<GameFrogKeyEnum>& keys);

  void Press(char direction);  // One of "UDLR", on the keyboard.
  void Hold(bool down);        // The attack button.
  void Settle();

  // The pond as it stands, within the frame of the last drawing. The frog shows as '@' or '&'.
  Drawing Picture() const;

  static GameFrogLevelMgr& Pond() { return *Ref(GameFrogLevelMgr::Current()); }
  static FrogCtl& Frog() { return *Ref(Pond().frog()); }
  static bool HasWon() { return !Pond().frog() || Frog().state() == PlayerState::Win; }
  static PlayerState StateOf() { return Frog().state(); }

 private:
  Drawing m_Drawing;
  bool m_IsHeld = false;
};

}  // namespace Brindlecote::Game
