// The test scene of the framework's unused parts, worked by the driver's commands over the running game.
#include "platform/base/Format.h"
#include "tests/support/GameTest.h"
#include "tools/drive/NodeNames.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::Not;

class ShowcaseTest : public GameTest {
 protected:
  // The options are read at the launch, so the scene and the window's size are set before it.
  // Calling this again starts the game afresh in another size.
  void Show(std::pair<int, int> size = {1334, 750}) {
    m_Options.sceneFile = "tests/ui/Showcase.tpl";
    std::tie(m_Options.width, m_Options.height) = size;
    Launch();
    Do("wait 3");  // Until the level screen is up.
  }

  // The first of those cells that is shown, after `after`.
  static std::optional<int> FirstShownAfter(const std::string& prefix, int after) {
    // The search ends at 200, so a list with nothing shown gives an empty result instead of
    // running on.
    for (int row = after + 1; row < 200; ++row) {
      if (IsShown(prefix + std::to_string(row))) return row;
    }
    return std::nullopt;
  }

  // A name that the driver cannot find counts as not shown, just like a node that is inactive.
  // Lists may drop a cell or merely hide it, and the tests need not tell these apart.
  static bool IsShown(std::string_view name) {
    try {
      return Drive::FindNamed(name).IsActive();
    } catch (const Drive::Refusal&) {
      return false;
    }
  }

  // Drags from the middle of the node, upwards by that many pixels.
  void DragUp(std::string_view name, int pixels) {
    // The drag command counts y from the top, so the point is flipped first and an upward drag
    // subtracts the pixels. A drag of 200 from y 500 ends at 300.
    const Vec2 from = Drive::FlipVertically(Drive::ReachableCenter(name));
    Do({Format("drag {0} {1} {0} {2}", from.x, from.y, from.y - pixels), "wait 1"});
  }

  std::vector<std::string> Panels() {
    const Value state = State();
    std::vector<std::string> names;
    for (const Value& panel : state["panels"].AsList()) names.push_back(panel.As<std::string>());
    return names;
  }
};

TEST_F(ShowcaseTest, DraggingTheListAndTheGridBringsOtherRowsIntoView) {
  Show();
  Do("tap Showcase/TabLists");
  EXPECT_TRUE(IsShown("Showcase/Row0"));
  DragUp("Showcase/Column", 200);
  EXPECT_FALSE(IsShown("Showcase/Row0"));
  EXPECT_TRUE(IsShown("Showcase/Row9"));

  EXPECT_TRUE(IsShown("Showcase/Tile0"));
  DragUp("Showcase/Grid", 200);
  EXPECT_FALSE(IsShown("Showcase/Tile0"));
  // The search starts at Tile20, so the drag must have brought in one of the tiles 20 to 39; which
  // one is left open.
  EXPECT_THAT(FirstShownAfter("Showcase/Tile", 19), testing::Optional(testing::Lt(40)));
}

TEST_F(ShowcaseTest, ATappedCellTellsItsRowInAWindowOfEitherSize) {
  // The second window is half the first in both directions. Taps go by name, so a cell that
  // answered for the wrong row would point to an error in scaling the position.
  for (const auto& size : {std::pair{1334, 750}, std::pair{667, 375}}) {
    Show(size);
    Do({"tap Showcase/TabLists", "tap Showcase/Row4"});
    EXPECT_EQ(TextOf("Showcase/Tapped"), "Column: row 4") << size.first;
    Do("tap Showcase/Tile6");
    EXPECT_EQ(TextOf("Showcase/Tapped"), "Grid: row 6") << size.first;
    Do("tap Showcase/Strip2");
    EXPECT_EQ(TextOf("Showcase/Tapped"), "Strip: row 2") << size.first;
  }
}

// Choosing an entry closes the first menu, while the icons close by a second tap on the button
// that opened them.
TEST_F(ShowcaseTest, BothMenusOpenAndClose) {
  Show();
  Do({"tap Showcase/TabMenus", "tap Showcase/MenuButton", "wait 1"});
  EXPECT_THAT(Buttons(), Contains("Showcase/Sub2"));
  Do({"tap Showcase/Sub4", "wait 1"});
  EXPECT_EQ(TextOf("Showcase/Chosen"), "Chose Hint");
  EXPECT_THAT(Buttons(), Not(Contains("Showcase/Sub4")));

  Do({"tap Showcase/IconsButton", "wait 1"});
  EXPECT_THAT(Buttons(), Contains("Showcase/Music"));
  Do({"tap Showcase/IconsButton", "wait 1"});
  EXPECT_THAT(Buttons(), Not(Contains("Showcase/Music")));
}

TEST_F(ShowcaseTest, TheChainAndTheTransitionsRunToTheirEnds) {
  Show();
  Do("tap Showcase/TabTransitions");
  // Kept to compare with later: once the showcase's own panels are closed, the list must be the
  // same again, in the same order.
  const std::vector<std::string> game = Panels();
  for (int link = 1; link <= 3; ++link) Do({"tap Showcase/BtnChain", "wait 1"});
  // Cut after twelve characters, so the total behind "of" is left open.
  EXPECT_EQ(TextOf("Showcase/State").substr(0, 12), "Chain: 3 of ");
  EXPECT_EQ(std::ranges::count(Panels(), "UIParticalPanel"), 1) << "only the top one shows";
  // The three links are stacked although only one is listed, so it takes three closings to get
  // back to the game.
  for (int link = 1; link <= 3; ++link) Do({"tap Showcase/BtnCloseTop", "wait 1"});
  EXPECT_EQ(Panels(), game);

  // Caught at 0.3 s while the fade is still up. Two seconds later it has removed itself and left
  // the new panel standing.
  Do({"tap Showcase/BtnFade", "wait 0.3"});
  EXPECT_THAT(Panels(), Contains("ColorFadeTransition"));
  Do("wait 2");
  EXPECT_THAT(Panels(), Not(Contains("ColorFadeTransition")));
  EXPECT_THAT(Panels(), Contains("UIParticalPanel"));

  // The first tap takes away the panel that the fade left, the second brings it back, and the
  // transition's own panel is gone a second after each.
  Do({"tap Showcase/BtnTransition", "wait 1"});
  EXPECT_EQ(Panels(), game);
  Do({"tap Showcase/BtnTransition", "wait 1"});
  EXPECT_THAT(Panels(), Contains("UIParticalPanel"));
  EXPECT_THAT(Panels(), Not(Contains("TransitionPanel")));

  Do({"tap Showcase/BtnClip", "wait 1"});
  EXPECT_THAT(Panels(), Contains("UIClipPanel"));
}

}  // namespace
}  // namespace Brindlecote::Game
