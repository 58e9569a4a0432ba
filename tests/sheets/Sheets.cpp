// sheets: pictures of the whole game, to be looked at side by side, and a test that none of them misses anything. Each
// screen, effect, skin and background is shot into a PNG of its own below $SHEETS_FOLDER (screens/, skins/, …), and
// sheets.sh beside it lays them out as contact sheets. A shot during which the game logged an error (a missing picture,
// say) fails its test and names the shot.
#include <cmath>
#include <filesystem>
#include <iostream>

#include "ads/OfficialVersionAdPanel.h"
#include "frog/GameFrogLevelMgr.h"
#include "frog/frog/FrogCtl.h"
#include "platform/base/Format.h"
#include "platform/headless/Headless.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/Files.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "screens/skins/SkinMgr.h"
#include "screens/skins/TDSkinInfoTable.h"
#include "sdk/SDKUI.h"
#include "social/facebook/FacebookSocialAdapter.h"
#include "social/facebook/panels/FacebookPanels.h"
#include "social/promotion/CrossExtension.h"
#include "tests/support/GraphServer.h"
#include "tests/support/SnakeTest.h"
#include "tools/drive/Shortcuts.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

namespace fs = std::filesystem;

// Every bend in both senses of travel, and nowhere touching itself; the head faces right.
const Drawing kShowcase = {
    "..ooo..", "..o.o..", "ooo.oo@", "o......", "o.ooo..", "o.o.o..", "ooo.ooo", "#######",
};

// Every object of the board once, each standing where it is at rest.
const Drawing kEveryObject = {
    "....................",
    "o@.A.S.^.*.P.%.B.T.E",
    "####################",
};

constexpr int kTilePadding = 12;
constexpr int kDrawPrice = 1000;  // Coins for a skin from the shop.
constexpr int kSpriteTile = 200;
constexpr float kFrogCell = 0.78f;  // World units.
constexpr float kHeadReach = 1.2f;  // Of a cell, from the centre of the head's: the head is larger than its cell.

class Sheets : public SnakeTest {
 protected:
  void SetUp() override {
    SnakeTest::SetUp();
    const char* folder = std::getenv("SHEETS_FOLDER");
    m_Folder = folder ? fs::path(folder) : fs::current_path() / "sheets";
  }

  // Writes what is on screen, or the part of it that `area` covers (in world units), as FOLDER/NAME.png.
  void Shoot(const std::string& name, std::optional<Rect> area = std::nullopt) {
    const Value shown = Do("texts");
    for (const Value& text : shown["texts"].AsList()) {
      const std::string what = Format("{0}: {1} \"{2}\"", name, text["name"], text["text"]);
      EXPECT_FALSE(text["overflows"].As<bool>()) << what;
      EXPECT_EQ(text["missingGlyphs"], 0) << what;
    }
    Bitmap shot = Headless::Screenshot();
    if (area) shot = Cut(shot, ScreenRect(*area));
    Save(name, shot);
  }

  void Save(const std::string& name, const Bitmap& picture) {
    fs::create_directories((m_Folder / name).parent_path());
    Files::Replace(m_Folder / (name + ".png"), picture.ToPng());
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty()) << name;
    ClearLog();
  }

  // The part of the screen's bitmap, top row first, that shows that area of the world.
  static Rect ScreenRect(const Rect& world) {
    const Camera& camera = *Camera::Main();
    const Vec2 low = camera.WorldToScreenPoint(Vec3(world.Min(), 0));
    const Vec2 high = camera.WorldToScreenPoint(Vec3(world.Max(), 0));
    const float height = static_cast<float>(Screen::Current().height);
    return Rect::Between(Vec2(low.x, height - high.y), Vec2(high.x, height - low.y));
  }

  static Bitmap Cut(const Bitmap& from, const Rect& area) {
    const int left = std::clamp(static_cast<int>(area.Min().x), 0, from.Width() - 1);
    const int top = std::clamp(static_cast<int>(area.Min().y), 0, from.Height() - 1);
    const int right = std::clamp(static_cast<int>(std::ceil(area.Max().x)), left + 1, from.Width());
    const int bottom = std::clamp(static_cast<int>(std::ceil(area.Max().y)), top + 1, from.Height());
    Bitmap cut(right - left, bottom - top);
    for (int y = top; y < bottom; ++y) std::copy(from.Row(y) + left, from.Row(y) + right, cut.Row(y - top));
    return cut;
  }

  static void Paste(Bitmap& into, const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.Height() && top + y < into.Height(); ++y) {
      const int width = std::min(picture.Width(), into.Width() - left);
      std::copy(picture.Row(y), picture.Row(y) + width, into.Row(top + y) + left);
    }
  }

  static Rect CellArea(Vec3Int cell) {
    return Rect::Between(Level().board().CornerOf(cell).XY(), Level().board().CornerOf(cell + Vec3Int{1, 1}).XY());
  }

  // The world area of the board's cells, with a margin of `cells` all round.
  static Rect BoardArea(float cells) {
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (const Vec3Int cell : Level().loadedMapdata().Cells()) {
      const Rect each = CellArea(cell);
      low = {std::min(low.x, each.x), std::min(low.y, each.y)};
      high = {std::max(high.x, each.Max().x), std::max(high.y, each.Max().y)};
    }
    const Vec2 margin = CellArea({}).Size() * cells;
    return Rect::Between(low - margin, high + margin);
  }

  // Around the head, with room for a hat.
  static Rect HeadArea() {
    const Rect cell = CellArea(Level().snake()->Head().CellPos());
    return Rect::Around(cell.Center(), cell.Size() * (2 * kHeadReach));
  }

  static void Open(UIID panel) { UIMgr::S().OpenPanel(panel); }

  // Plays the drawing, makes the move (or none), and lays frames of the board at those times side by side.
  void Film(const std::string& name, const Drawing& drawing, std::optional<char> move, std::vector<double> times) {
    Play(drawing);
    Film(
        name, BoardArea(1.5f),
        [&] {
          if (move) Strike(*move);
        },
        times);
  }

  // Acts, and lays frames of that area (or of the whole screen, at half its size) at those times side by side.
  void Film(const std::string& name, std::optional<Rect> area, const std::function<void()>& act,
            std::vector<double> times) {
    act();
    std::vector<Bitmap> frames;
    double now = 0;
    for (const double time : times) {
      Wait(time - std::exchange(now, time));
      const Bitmap shot = Headless::Screenshot();
      frames.push_back(area ? Cut(shot, ScreenRect(*area)) : shot.Resized(shot.Width() / 2, shot.Height() / 2));
    }
    Bitmap strip(static_cast<int>(frames.size()) * (frames[0].Width() + kTilePadding), frames[0].Height(),
                 {255, 255, 255, 255});
    for (size_t i = 0; i < frames.size(); ++i) Paste(strip, frames[i], i * (frames[0].Width() + kTilePadding), 0);
    Save("motion/" + name, strip);
  }

  fs::path m_Folder;
};

TEST_F(Sheets, Screens) {
  Launch();
  Save("screens/00 window icon", Resources().Require<Sprite>("Sprites/UI/AppIcon")->Pixels());
  Step(6);
  Shoot("screens/01 logo");
  StepUntil([] { return IsOpen(UIID::LoadingPanel); });
  Wait(0.3);
  Shoot("screens/02 loading");
  Wait(5);
  if (!IsOpen(UIID::LevelPanel)) {  // The first screen may be another one.
    Open(UIID::LevelPanel);
    Wait(1.5);
  }
  Shoot("screens/03 chapter 1");
  Do({"tap LevelPanel/BtnGrid", "wait 1"});
  Shoot("screens/06 level grid");
  for (const auto& [chapter, level] : {std::pair{2, 60}, {3, 120}}) {
    Do(Format("level {0}", level));
    Open(UIID::LevelPanel);
    Wait(1.5);
    Shoot(Format("screens/0{0} chapter {1}", chapter + 2, chapter));
  }
  Do({"tap LevelPanel/BtnMap", "wait 1"});
  Shoot("screens/07 chapter overview");

  Do("level 1");
  Wait(1);
  Shoot("screens/10 level 1");
  Do("level 30");
  Wait(1);
  Shoot("screens/11 level 30");
  Play(kEveryObject);
  Wait(0.7);
  Shoot("screens/12 every object");
  Shoot("screens/13 objects close", BoardArea(0.3f));

  // Past every level opened so far, so that this is a first win.
  constexpr int kNewLevel = 121;
  Play({"o@E", "###"}, "", kNewLevel);
  Move("R");
  Wait(0.4);
  Shoot("effects/win burst");
  TimeUntil([] { return IsOpen(UIID::WinPanel); });
  Wait(0.6);
  Shoot("screens/21 win opening");
  Wait(2);
  Shoot("screens/22 win");
  Do({"tap WinPanel/BtnCoin", "wait 0.5"});  // The stand-in's video is watched at once.
  Shoot("effects/flying coins");
  Do("wait 10");
  Shoot("screens/24 chapter reward");
  Play({"o@E", "###"}, "", kNewLevel);
  Move("R");
  TimeUntil([] { return IsOpen(UIID::ChallengeWinPanel); });
  Wait(2.5);
  Shoot("screens/23 win again");

  Play({"o@^", "###"});
  Move("R");
  Wait(0.25);
  Shoot("effects/death", BoardArea(2));
  TimeUntil([] { return IsOpen(UIID::LosePanel); });
  Wait(2);
  Shoot("screens/31 lose");

  const std::pair<UIID, const char*> simple[] = {
      {UIID::RestartPanel, "32 restart"}, {UIID::GetGuidePanel, "33 hint for a video"},
      {UIID::ReviewPanel, "35 review"},   {UIID::LobbyPanel, "08 lobby"},
      {UIID::ShopPanel, "09 shop"},       {UIID::SettingPanel, "38 settings"},
      {UIID::LanPanel, "39 languages"},   {UIID::FrogLevelPanel, "42 pond levels"}};
  for (const auto& [panel, name] : simple) {
    Play({"o@.", "###"});
    Open(panel);
    Wait(1.5);
    Shoot(Format("screens/{0}", name));
  }
  for (const char* kind : {"home", "win", "game", "diy"}) {  // The picture that is shared, just before it is taken.
    Play({"o@.", "###"});
    UIMgr::S().OpenPanel(UIID::SharePanel, {kind, "4711"});  // A designed level's share names it.
    Wait(0.3);
    Shoot(Format("screens/37 shared picture {0}", kind));
  }
  Play({"o@.", "###"});
  Do({"network off", "wait 3"});
  Shoot("screens/36 offline");
  Do({"network on", "wait 3"});

  // Effects, caught in the middle.
  Play({"....", "oo@.", "%%%#"});
  Move("R");
  Wait(0.1);
  Shoot("effects/crumbling", BoardArea(2));
  // The snake burns for a second, and then the fire throws it backwards.
  Play({"......", ".....o@P.", "#########"});
  Strike('R');
  Wait(0.5);
  Shoot("effects/pepper", BoardArea(2));
  Wait(0.7);
  Shoot("effects/pepper flight", BoardArea(2));
  Play({"oo@T..B", "#######"});
  Strike('R');
  Wait(0.2);
  Shoot("effects/blast", BoardArea(2));
  Play({"o@....", "######"}, "RRR");
  Do("tap GameAdventurePanel/BtnTip");
  Wait(1.2);
  Shoot("effects/speed", BoardArea(2));
}

// The screens that only a test scene opens: the Facebook panels over a Graph server of five friends, the
// cross-promotion panel and view, and the official-version panel.
TEST_F(Sheets, ServiceScreens) {
  const GraphServer graph;
  WriteScratchFile("Res/config/app_config.txt", TwoAppsTable(graph));
  m_Options.sceneFile = WriteScratchFile("scene.tpl", "Scene");
  for (const char* login : {"refused", "granted"}) {
    Launch(Format(R"({{"facebook": {{"graph": "{0}", "login": "{1}"}}}})", graph.Url(), login));
    Wait(3);
    UIDataTable::AddPanelData(SDKUI::FBLoginPanel, PanelClass::Of<FBLoginPanel>(), "SDK/FBLoginPanel/FBLoginPanel");
    FacebookSocialAdapter::S().Init();
    Wait(0.1);
    UIMgr::S().OpenTopPanel(SDKUI::FBLoginPanel);
    Wait(1.5);
    Shoot(Format("services/0{0} login {1}", login == std::string("refused") ? 1 : 2, login));
  }
  Do({"tap FBLoginPanel/OKButton", "wait 1"});
  FacebookSocialAdapter::S().RefreshFriends();
  FacebookSocialAdapter::S().RefreshSelfScore();
  Wait(0.5);
  FacebookSocialAdapter::S().RefreshRankScore(FBRankPanel::kRankLimit);
  Wait(0.5);
  const auto shoot = [this](SDKUI panel, PanelClass kind, const std::string& path, const std::string& name) {
    UIDataTable::AddPanelData(panel, kind, path);
    UIMgr::S().OpenTopPanel(panel);
    Wait(1.5);
    Shoot("services/" + name);
    UIMgr::S().ClosePanelAsUIID(panel);
    Wait(1);
  };
  shoot(SDKUI::FBPlayerInfoPanel, PanelClass::Of<FBPlayerInfoPanel>(), "SDK/FBPlayerInfoPanel/FBPlayerInfoPanel",
        "03 player info");
  shoot(SDKUI::FBRankPanel, PanelClass::Of<FBRankPanel>(), "SDK/FBRankPanel/FBRankPanel", "04 leaderboard");
  shoot(SDKUI::FBLogoutPanel, PanelClass::Of<FBLogoutPanel>(), "SDK/FBLogoutPanel/FBLogoutPanel", "05 log out");
  shoot(SDKUI::CrossExtensionPanel, PanelClass::Of<CrossExtensionPanel>(),
        "SDK/CrossExtensionPanel/CrossExtensionPanel", "06 cross promotion");
  shoot(SDKUI::OfficialVersionAdPanel, PanelClass::Of<OfficialVersionAdPanel>(),
        "SDK/OfficialVersionAdPanel/OfficialVersionAdPanel", "08 official version");

  Node* scene = Scene::Current().Find("Scene");
  ASSERT_TRUE(scene);
  Resources().Require<Template>("UI/Panels/SDK/CrossExtensionPanel/CrossExtensionView")->Instantiate(scene);
  Wait(1.5);
  Shoot("services/07 cross promotion view");
}

TEST_F(Sheets, FrogPond) {
  Launch(R"({"ads": {"outcome": "watched"}})");
  Drive::LeaveEverything();
  Player().AddFrogGameUnLockNum(4);
  Open(UIID::FrogLevelPanel);
  Wait(1.5);
  Shoot("screens/40 frog level select");
  Do("tap FrogLevelPanel/Level1");
  Wait(0.3);
  Shoot("screens/41 frog loading");
  Wait(1.5);
  Shoot("screens/42 frog level 1");
  Do({"frog 3", "key a", "wait 0.3", "press FrogGameLevelPanel/BtnAtk", "wait 0.3", "key d", "wait 0.15"});
  Shoot("screens/43 frog stretching its tongue");
  Do({"release FrogGameLevelPanel/BtnAtk", "frog 20", "wait 0.5"});
  Shoot("screens/44 frog level 20");
  GameplayMgr::S().CheatWin();
  TimeUntil([] { return IsOpen(UIID::FrogWinPanel); });
  Wait(2);
  Shoot("screens/45 frog win");
}

// Screens that only other parts of the game open, as they look on their own. They may want what they were not given:
// what that leads them to log is told, and no fault. Only the sheets run it, since such a screen may not survive it.
TEST_F(Sheets, DISABLED_OtherScreensOpenedBare) {
  static const std::set<std::string_view> kShotAbove = {
      "LogoPanel",         "LoadingPanel", "LevelPanel",     "GameAdventurePanel", "WinPanel",
      "ChallengeWinPanel", "LosePanel",    "RestartPanel",   "GetGuidePanel",      "SharePanel",
      "ReviewPanel",       "OfflinePanel", "TopBasePanel",   "LobbyPanel",         "ShopPanel",
      "SettingPanel",      "LanPanel",     "FrogLevelPanel", "FrogLoadingPanel",   "FrogGameLevelPanel",
      "FrogWinPanel"};
  Launch();
  Do("wait 1");
  for (const auto& [name, value] : NamesOfEnum(UIID{}).Members()) {
    const UIData* row = UIDataTable::Get(value);
    const std::string path = row ? row->fullPath() : "";
    const bool shipped =
        path.starts_with("Resources/") && Resources().Contains(path.substr(std::string_view("Resources/").size()));
    if (!shipped || kShotAbove.contains(name)) continue;
    Play({"o@.", "###"});
    Open(static_cast<UIID>(value));
    Wait(1.5);
    for (const std::string& line : LoggedErrors()) std::cout << name << ": " << line << '\n';
    ClearLog();
    TakeExceptions();
    Shoot(Format("screens/50 {0}", name));
  }
}

// What moves, frame by frame; each strip ends once the motion is over, so that what stays behind shows.
TEST_F(Sheets, Motion) {
  Film("01 step", {"o@..", "####"}, 'R', {0.02, 0.05, 0.08, 0.12, 0.3});
  Film("02 eat", {"o@A.", "####"}, 'R', {0.02, 0.05, 0.08, 0.12, 0.3});
  Film("03 push", {"o@S..", "#####"}, 'R', {0.02, 0.05, 0.08, 0.12, 0.3});
  Film("04 fall", {"o@...", "#....", ".....", "#####"}, 'R', {0.1, 0.2, 0.3, 0.45, 0.8});
  Film("05 crumble", {"....", "oo@.", "%%%#"}, 'R', {0.05, 0.15, 0.3, 0.5, 1.2});
  Film("06 blast", {"oo@T..B", "#######"}, 'R', {0.05, 0.12, 0.2, 0.35, 1.2});
  Film("07 pepper", {"......", ".....o@P.", "#########"}, 'R', {0.5, 1.05, 1.2, 1.4, 3});
  Film("08 trap", {"o@^", "###"}, 'R', {0.1, 0.3, 0.6, 0.9, 2});
  Film("09 gear", {"o@*", "###"}, 'R', {0.1, 0.3, 0.6, 0.9, 2});
  Film("10 exit", {"o@E", "###"}, 'R', {0.1, 0.3, 0.6, 1, 1.6});
  Film("11 idle", {"o@.*.E", "######"}, std::nullopt, {0.1, 0.2, 0.3, 0.4, 0.5});
}

// The frog's pond, early and late, and the frog at work.
TEST_F(Sheets, Pond) {
  Launch();
  for (const int level : {1, 6, 12, 20}) {
    Do(Format("frog {0}", level));
    Wait(1);
    Shoot(Format("screens/40 pond {0:D2}", level));
  }
  Do("frog 1");  // Its solution begins: right, right, and the tongue.
  // Three cells to either side of the frog's first cell, and one above and below.
  const Vec2 start = GameFrogLevelMgr::Current()->frog()->GetNode().Position().XY();
  const Vec2 cell = Vec2(kFrogCell, kFrogCell);
  const Rect around = Rect::Between(start - cell * Vec2(1.5f, 1.5f), start + cell * Vec2(4.5f, 1.5f));
  Film("12 frog hops", around, [&] { Do("key right"); }, {0.03, 0.06, 0.1, 0.4});
  Film("13 frog hops again", around, [&] { Do("key right"); }, {0.03, 0.06, 0.1, 0.4});
  Film("14 frog's tongue", around, [&] { Do("press FrogGameLevelPanel/BtnAtk"); }, {0.05, 0.1, 0.2, 0.3, 0.5});
  Do("release FrogGameLevelPanel/BtnAtk");
  Wait(2);
  Shoot("screens/41 pond after the tongue");
}

// The shop's draw of a skin.
TEST_F(Sheets, ShopDraw) {
  Launch();
  Do("wait 1");
  Player().AddCoinNum(kDrawPrice, true);
  Open(UIID::ShopPanel);
  Wait(1);
  Film("15 the shop draws a skin", std::nullopt, [&] { Do("tap ShopPanel/BtnUnlock"); }, {0.3, 1, 1.5, 1.8, 2.2, 3});
}

TEST_F(Sheets, Skins) {
  Play(kShowcase);
  for (const TDSkinInfo& skin : TDSkinInfoTable::GetSkinInfoListByTypeAndUnlockTypeCoin(PlayerType::Snake)) {
    SkinMgr::S().EquipSkinPreview(PlayerType::Snake, SkinType::All, skin.skinId);
    Wait(0.5);
    const Rect board = BoardArea(0.2f);
    const Bitmap idle = Cut(Headless::Screenshot(), ScreenRect(board));
    std::vector<Bitmap> faces;
    for (const char* face : {"Apple", "Trap"}) {
      Level().snake()->Head().SetHeadEmo(face);
      Wait(0.1);
      faces.push_back(Cut(Headless::Screenshot(), ScreenRect(HeadArea())));
    }
    Level().snake()->Head().SetHeadEmo("Idle");
    const Bitmap icon = Resources().Require<Sprite>("Sprites/shop/" + skin.skinId)->Pixels();

    const int side = faces[0].Width();
    Bitmap tile(idle.Width() + side + icon.Width() + 3 * kTilePadding,
                std::max({idle.Height(), 2 * side + kTilePadding, icon.Height()}), {255, 255, 255, 255});
    Paste(tile, idle, 0, 0);
    Paste(tile, faces[0], idle.Width() + kTilePadding, 0);
    Paste(tile, faces[1], idle.Width() + kTilePadding, side + kTilePadding);
    Paste(tile, icon, idle.Width() + side + 2 * kTilePadding, 0);
    Save("skins/" + skin.skinId, tile);
  }
}

TEST_F(Sheets, Backgrounds) {
  Launch();
  Do("wait 1");
  for (const TDSkinInfo& skin : TDSkinInfoTable::GetSkinInfoListByTypeAndUnlockTypeCoin(PlayerType::Bg)) {
    SkinMgr::S().EquipSkinWithUpdateShow(PlayerType::Bg, SkinType::All, skin.skinId);
    Do("level 24");
    Wait(1);
    Shoot("backgrounds/" + skin.skinId);
  }
}

// The narrowest and the widest window that the game fills, each with the map, a level, the win screen, a pond and
// the lobby.
TEST_F(Sheets, Shapes) {
  int newLevel = 40;
  for (const auto& [width, height] : {std::pair{1024, 768}, {1750, 750}}) {
    const std::string shape = Format("shapes/{0}x{1}", width, height);
    m_Options.width = width;
    m_Options.height = height;
    Launch();
    Wait(5);
    Shoot(shape + " map");
    Do("level 40");
    Wait(1);
    Shoot(shape + " level 40");
    Play({"o@E", "###"}, "", ++newLevel);  // Past the last level opened, so that this is a first win.
    Move("R");
    TimeUntil([] { return IsOpen(UIID::WinPanel); });
    Wait(2.6);
    Shoot(shape + " win");
    Do("frog 12");
    Wait(1);
    Shoot(shape + " pond");
    Play({"o@.", "###"});
    Open(UIID::LobbyPanel);
    Wait(1.5);
    Shoot(shape + " lobby");
  }
}

// The drawn pictures one by one, each shrunk to fit its tile, on the sheet's own background so that white shows.
TEST_F(Sheets, Sprites) {
  Launch();
  for (const std::string& name : Resources().Names("Sprites", ".svg")) {
    const std::string folder = name.substr(0, name.rfind('/'));
    if (folder == "Sprites/shop" || folder.starts_with("Sprites/tip"))
      continue;  // Drawn by tools/art, and shown above.
    Bitmap picture = Resources().Require<Sprite>(name)->Pixels();
    const float shrink = std::min(1.0f, static_cast<float>(kSpriteTile) / std::max(picture.Width(), picture.Height()));
    if (shrink < 1) {
      picture = picture.Resized(std::max(1, static_cast<int>(picture.Width() * shrink)),
                                std::max(1, static_cast<int>(picture.Height() * shrink)));
    }
    std::string shot = name.substr(std::string_view("Sprites/").size());
    std::replace(shot.begin(), shot.end(), '/', ' ');
    Save("sprites/" + shot, picture);
  }
}

}  // namespace
}  // namespace Brindlecote::Game
