/*
 * Plays the shop over level 1: draws paid with coins or a video, equipping by tap, tabs and their
 * pages, and the hand that points to the draw. What is equipped and what the board shows are read
 * from different places, because a snake skin reaches the board when the shop is left, whereas a
 * background changes behind it at once. Draws take time to reveal, so tests wait or poll for the
 * reward page and dismiss it before going on. Coins and owned skins are written into the record
 * beforehand to fix what a draw can cost and give.
 */
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/widgets/Image.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "screens/shop/ShopPanel.h"
#include "screens/skins/SkinMgr.h"
#include "tests/support/SnakeTest.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr double kRevealSeconds = 2.2;

class ShopTest : public SnakeTest {
 protected:
  // Over level 1, with that many coins.
  void OpenShop(int coins, std::string_view settings = R"({"ads": {"outcome": "watched"}})") {
    // Launches every time, unlike fixtures that keep a running game. By default a video counts as
    // watched, so that it pays for a draw.
    Launch(settings);
    Do("level 1");
    // The coins come in before the shop opens, so the panel finds them in the record. They add to
    // what is there: 1500 on a new record leaves 500 after a draw of 1000.
    Player().AddCoinNum(coins, true);
    Do({"tap GameAdventurePanel/BtnShop", "wait 1"});
  }

  // The shop must be open, as the panel found is dereferenced.
  static ShopPanel& Shop() { return *UIMgr::S().FindPanel<ShopPanel>(UIID::ShopPanel); }
  // This is the skin chosen, not the one on view. During a visit it can differ from WornOnBoard
  // for the snake.
  static std::string Equipped(PlayerType type) { return SkinMgr::S().GetSkinInfoByPlayerType(type); }
  static std::string WornOnBoard() { return Level().skinAtlas().Name(); }

  // The picture behind the board.
  static std::string BehindBoard() {
    return Ref(Scene::Current().Root().FindBelow("GameBg"))->Require<SpriteRenderer>().GetSprite()->Name();
  }
  static bool IsShown(std::string_view part) { return Shop().GetNode().Find(part)->IsActive(); }

  // Unlocks just the rows with the given unlock type and leaves the others in the list unowned,
  // which lets a test decide what remains to be drawn.
  static void Own(PlayerType type, int unlockType) {
    for (const TDSkinInfo& row : TDSkinInfoTable::GetSkinInfoListByTypeAndUnlockTypeCoin(type)) {
      if (row.unlockType == unlockType) Player().UnlockSkin(type, row.skinId);
    }
  }

  void WaitForReveal() {
    TimeUntil([] { return IsShown("SkinRewardPage"); });
  }

  // The page of that tab whose dot is lit.
  static int PageShown(std::string_view dots) {
    // Pages count from 0 in the order of the dots. With no dot lit the result is -1, which matches
    // no page.
    const Node& group = *Shop().GetNode().Find(Format("Shelf/{0}", dots));
    for (int page = 0; page < group.ChildCount(); ++page) {
      if (group.Child(page).Find("On")->ActiveSelf()) return page;
    }
    return -1;
  }

  std::vector<std::string> Ids(const std::vector<Value>& reports) {
    std::vector<std::string> ids;
    for (const Value& report : reports) ids.push_back(report["item_id"].As<std::string>());
    return ids;
  }
};

TEST_F(ShopTest, ADrawnSkinAndBackgroundAreWornOnTheBoardAndAfterARestart) {
  // Enough for one draw at 1000 and not for a second, so the background further down has to be
  // paid for with the video.
  OpenShop(1500);
  Do({"tap ShopPanel/BtnUnlock", "wait 1"});
  // The animation is still running after one second. At 2.2 seconds in all, the reward page has
  // taken its place.
  EXPECT_TRUE(IsShown("SkinRewardAnim"));
  Do("wait 1.2");
  EXPECT_TRUE(IsShown("SkinRewardPage"));
  EXPECT_FALSE(IsShown("SkinRewardAnim"));

  // The test names no skin of its own. It takes the id that the draw equipped and holds the
  // report, the record and later the board against it.
  const std::string skin = Equipped(PlayerType::Snake);
  EXPECT_THAT(Ids(Reports("c_skinshop_get")), ElementsAre(skin));
  EXPECT_THAT(Reports("c_skinshop_click"), ElementsAre(ValueMap{{"type", 0}, {"result", 0}}));
  EXPECT_EQ(State()["record"]["coinNum"], 500);
  EXPECT_TRUE(Player().IsUnlockSkin(PlayerType::Snake, skin));
  EXPECT_NE(skin, "000001");
  EXPECT_EQ(WornOnBoard(), "000001") << "not before the shop is left";
  // The page follows from the id's last two digits, with eight skins to a page: 000008 gives 7 / 8
  // = 0 and 000009 gives 8 / 8 = 1. The shelf must have turned to the page of the drawn skin.
  EXPECT_EQ(PageShown("TransDotGroupSkin"), (std::stoi(skin.substr(4)) - 1) / 8) << skin;

  // A video pays for the background, which shows at once.
  Do({"tap ShopPanel/BtnSkinRewardGet", "tap ShopPanel/TabBg", "tap ShopPanel/BtnAddMoney"});
  WaitForReveal();
  const std::string background = Equipped(PlayerType::Bg);
  EXPECT_THAT(Ids(Reports("c_skinshop_ads_get")), ElementsAre(background));
  EXPECT_NE(background, "010002");
  EXPECT_EQ(BehindBoard(), background + "_big");
  // The coins are the same as before the second draw, so the video paid for it.
  EXPECT_EQ(State()["record"]["coinNum"], 500);

  Do({"tap ShopPanel/BtnSkinRewardGet", "tap ShopPanel/BtnBack", "wait 1"});
  EXPECT_THAT(State()["panels"].AsList(), Not(Contains("ShopPanel")));
  EXPECT_EQ(WornOnBoard(), skin);

  // In a new run, both the skin and the background have to come from what was stored.
  Launch();
  Do("level 1");
  EXPECT_EQ(WornOnBoard(), skin);
  EXPECT_EQ(BehindBoard(), background + "_big");
  EXPECT_EQ(KeyValueStore::GetString("skinBgId"), background);
}

TEST_F(ShopTest, TooFewCoinsDrawNothing) {
  // One coin short of the price. The refusal is still reported, with result 1 where a draw that
  // goes through has 0.
  OpenShop(999);
  Do("tap ShopPanel/BtnUnlock");
  EXPECT_TRUE(Shows("Not enough coins!"));
  // Longer than the 2.2 seconds a draw takes to reveal, so one started by mistake would be seen in
  // the checks below.
  Do("wait 2.5");
  EXPECT_EQ(State()["record"]["coinNum"], 999);
  EXPECT_THAT(Player().GetUnlockSkinIdsListByType(PlayerType::Snake), ElementsAre("000001"));
  EXPECT_FALSE(IsShown("SkinRewardPage"));
  EXPECT_THAT(Reports("c_skinshop_click"), ElementsAre(ValueMap{{"type", 0}, {"result", 1}}));
}

// Level rewards are never drawn, nor is the one under way. With only those left the buttons go, so that no coins or
// video are spent on nothing.
TEST_F(ShopTest, DrawsLeaveOutLevelRewardsAndGoWhenNothingElseIsLeft) {
  // Six draws at 1000 leave 1000, the price of one more. The buttons must therefore go because
  // nothing is left to draw, not for want of coins.
  OpenShop(7000);
  // With the shop's skins owned, the special ones are what the pool still holds, and six draws
  // empty it.
  Own(PlayerType::Snake, UnlockType::kShop);
  for (int draw = 0; draw < 6; ++draw) Do({"tap ShopPanel/BtnUnlock", "wait 2.2", "tap ShopPanel/BtnSkinRewardGet"});
  const std::vector<std::string> drawn = Ids(Reports("c_skinshop_get"));
  EXPECT_THAT(drawn, SizeIs(6));
  for (const std::string& id : drawn) EXPECT_EQ(TDSkinInfoTable::GetData(id)->unlockType, UnlockType::kSpecial) << id;
  EXPECT_THAT(ShopPanel::DrawPool(PlayerType::Snake), IsEmpty());

  EXPECT_THAT(Buttons(), Not(Contains("ShopPanel/BtnUnlock")));
  EXPECT_THAT(Buttons(), Not(Contains("ShopPanel/BtnAddMoney")));
  EXPECT_EQ(State()["record"]["coinNum"], 1000);
  // The buttons are hidden and cannot be tapped, so their handlers are called directly. They too
  // must refuse an empty pool and take neither coins nor a video.
  Shop().onClickBtnUnlock();
  Shop().onClickBtnAddMoney();
  Do("wait 3");
  EXPECT_EQ(State()["record"]["coinNum"], 1000);
  EXPECT_THAT(Reports("s_ads_reward_click"), IsEmpty()) << "no video";
  // Each type has its own pool: the snakes are used up, but the background tab still offers its
  // draw.
  Do("tap ShopPanel/TabBg");
  EXPECT_THAT(Buttons(), Contains("ShopPanel/BtnAddMoney"));
  Do("tap ShopPanel/TabSpecial");
  EXPECT_THAT(Buttons(), Not(Contains("ShopPanel/BtnUnlock")));
  EXPECT_TRUE(
      Shop().GetNode().Find("Shelf/ScrollRectSpecialView/Content/ShopPage/Skin" + drawn[0] + "/ObjUnLock")->IsActive())
      << "owned on the special tab too";
}

TEST_F(ShopTest, ATapEquipsAnOwnedSkin) {
  Launch();
  Do("level 1");
  // Unlocking in the record does not equip anything, which the check after the first tap depends
  // on.
  Player().UnlockSkin(PlayerType::Snake, "000002");
  Player().UnlockSkin(PlayerType::Bg, "010001");
  Do({"tap GameAdventurePanel/BtnShop", "wait 1", "tap ShopPanel/Skin000004"});
  EXPECT_EQ(Equipped(PlayerType::Snake), "000001") << "not owned";

  Do("tap ShopPanel/Skin000002");
  EXPECT_EQ(Equipped(PlayerType::Snake), "000002");
  EXPECT_TRUE(Shows("New skin equipped!"));
  // The board keeps its old skin until the shop is left at the end of the test.
  EXPECT_EQ(WornOnBoard(), "000001");
  EXPECT_TRUE(Shop().GetNode().Find("Shelf/ScrollRectSkinView/Content/ShopPage/Skin000002/ObjOn")->IsActive());
  EXPECT_FALSE(Shop().GetNode().Find("Shelf/ScrollRectSkinView/Content/ShopPage/Skin000001/ObjOn")->IsActive());

  Do({"wait 3", "tap ShopPanel/TabBg", "tap ShopPanel/Skin010001"});
  EXPECT_EQ(Equipped(PlayerType::Bg), "010001");
  EXPECT_EQ(BehindBoard(), "010001_big") << "at once";
  EXPECT_TRUE(Shows("New background equipped!"));
  Do({"tap ShopPanel/BtnBack", "wait 1"});
  EXPECT_EQ(WornOnBoard(), "000002");
}

// The cheering winner and the marker on the chapter map are the snake that the player has put on.
TEST_F(ShopTest, TheWinnerAndTheMapsMarkerWearTheEquippedSkin) {
  // Finds the picture below a named holder in the given panel and returns its sprite's path, so
  // that both portraits can be compared with the same shop picture.
  const auto portrait = [](UIID panel, std::string_view holder, std::string_view picture) {
    const Node& shown = *Ref(Ref(Ref(UIMgr::S().FindPanel(panel))->GetNode().FindBelow(holder))->Find(picture));
    return shown.Require<Image>().GetSprite()->Path();
  };
  Launch();
  Do("level 1");
  Player().UnlockSkin(PlayerType::Snake, "000004");
  Do({"tap GameAdventurePanel/BtnShop", "wait 1", "tap ShopPanel/Skin000004", "tap ShopPanel/BtnBack", "wait 1"});
  // Level 1 is really played to its end with these moves, after the shop has been left with the
  // new skin on.
  Move("RURRRR");
  TimeUntil([] { return IsOpen(UIID::WinPanel); });
  EXPECT_EQ(portrait(UIID::WinPanel, "TransSnake_Win", "Mascot"), "Sprites/shop/000004");

  Do({"wait 1", "tap WinPanel/BtnSkip"});
  TimeUntil([] { return IsOpen(UIID::LevelPanel); });
  EXPECT_EQ(portrait(UIID::LevelPanel, "TipCurSnake", "Marker"), "Sprites/shop/000004");
}

TEST_F(ShopTest, EachTabIsReportedWhenItIsChosenAndItsDotsFollowItsPages) {
  OpenShop(0);
  EXPECT_THAT(Reports("c_skinshop_icon"), SizeIs(1));
  EXPECT_EQ(Shop().GetNode().Find("Shelf/TransDotGroupSkin")->ChildCount(), 4);
  EXPECT_EQ(Shop().GetNode().Find("Shelf/TransDotGroupSpecial")->ChildCount(), 1);
  // The second tap on the background tab changes nothing and must not be reported again, hence one
  // report for each of the two tabs. The last tap returns to the tab the shop opened with.
  Do({"tap ShopPanel/TabBg", "tap ShopPanel/TabBg", "tap ShopPanel/TabSpecial", "tap ShopPanel/TabSkin"});
  EXPECT_THAT(Reports("c_skinshop_sence"), SizeIs(1));
  EXPECT_THAT(Reports("c_skinshop_special"), SizeIs(1));
  EXPECT_EQ(Shop().curSelectTabIndex(), ShopPanel::kSkinTab);

  EXPECT_EQ(PageShown("TransDotGroupSkin"), 0);
  // One step of the wheel over the shelf turns one page. Skin 000010 lies there, since (10 - 1) /
  // 8 is 1.
  Do({"wheel 667 387 -1", "wait 1"});
  EXPECT_EQ(PageShown("TransDotGroupSkin"), 1);
  EXPECT_THAT(Buttons(), Contains("ShopPanel/Skin000010"));
}

// The hand over the coin button shows in one visit only, the first with coins enough for a draw.
TEST_F(ShopTest, AHandPointsToTheDrawOnceThePlayerCanAffordIt) {
  // One coin below the price there is no hand, and a visit without it must not use up the one time
  // it is shown.
  OpenShop(999);
  EXPECT_FALSE(Shop().GetNode().Find("Draws/HandAt/GuideHand")->IsActive());
  Do({"tap ShopPanel/BtnBack", "wait 1"});
  EXPECT_FALSE(KeyValueStore::HasKey("SecondGuideBuySkin"));

  // 999 and 1 make exactly 1000, the smallest amount that brings up the hand.
  Player().AddCoinNum(1, true);
  Do({"tap GameAdventurePanel/BtnShop", "wait 1"});
  EXPECT_TRUE(Shop().GetNode().Find("Draws/HandAt/GuideHand")->IsActive());
  EXPECT_THAT(Reports("c_guide_shopget_trig"), SizeIs(1));
  Do({"tap ShopPanel/BtnBack", "wait 1"});
  EXPECT_EQ(KeyValueStore::GetInt("SecondGuideBuySkin"), 1);

  // No coins were spent in between, so the player can still afford a draw and it is the stored key
  // that keeps the hand away.
  Do({"tap GameAdventurePanel/BtnShop", "wait 1"});
  EXPECT_FALSE(Shop().GetNode().Find("Draws/HandAt/GuideHand")->IsActive());
}

}  // namespace
}  // namespace Brindlecote::Game
