// The game's guide screens and tools over the real game: typing, taps, the dim's hole, the spotlight and its filter,
// lifted objects and the position files.
#include "guide/screens/CircleShaderControl.h"
#include "guide/screens/GuideGamePanels.h"
#include "guide/screens/GuideInfoHelper.h"
#include "guide/screens/SceneGuideMgr.h"
#include "platform/headless/Headless.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Button.h"
#include "puzzle/EventID.h"
#include "res/files/FilePath.h"
#include "tests/support/GameTest.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::ElementsAre;

// Neither screen has an id of the game's.
constexpr int kTipsPanel = 990001, kSkipPanel = 990002;

// Each test starts from the launched game with two extra panels registered. Open then shows a
// panel by id and hands back the live object, so a test can drive it with taps and waits and read
// its nodes through Below.
class GuideScreensTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Launch(R"({"AppConfig": {"m_IsGuideActive": true}})");  // For the rows of the guide's panels.
    Wait(1);
    // These rows tie an id to a panel class and its layout path. They must be in the table before
    // Open asks UIMgr for either id.
    UIDataTable::AddPanelData(kTipsPanel, PanelClass::Of<MyGuideTipsPanel>(), "Guide/MyGuideTipsPanel");
    UIDataTable::AddPanelData(kSkipPanel, PanelClass::Of<SkipGuidePanel>(), "Guide/SkipGuidePanel");
  }

  template <class Panel>
  Panel& Open(UIKey id, Args args) {
    // The panel is looked up one frame after the request. A failed opening throws here, which ends
    // the test with a clear message instead of returning a reference to nothing.
    UIMgr::S().OpenTopPanel(id, {}, std::move(args));
    Step();
    Panel* panel = UIMgr::S().FindPanel<Panel>(id);
    if (!panel) throw std::runtime_error("the panel did not open");
    return *panel;
  }

  // The name must exist beneath the panel's node, since the search result is dereferenced at once.
  static Node& Below(const Behaviour& panel, std::string_view name) { return *panel.GetNode().FindBelow(name); }
};

TEST_F(GuideScreensTest, TheTipsAreTypedAndATapGoesOnOnlyOnceATextHasStoodAMoment) {
  int ended = 0;
  MyGuideTipsPanel& tips = Open<MyGuideTipsPanel>(
      kTipsPanel, {ValueList{"Hello", "Push the stone"},
                   Action(kNoOwner, [&] { ended += UIMgr::S().FindPanel(kTipsPanel) ? 10 : 1; }), Vec3(0, 40, 0)});
  EXPECT_EQ(Below(tips, "Root").LocalPosition(), Vec3(0, 40, 0));
  const Text& words = Below(tips, "GuideTips").Require<Text>();
  const Node& arrow = Below(tips, "NextImg");
  Wait(0.75);  // The character and the bubble come in, and typing begins.
  EXPECT_TRUE(tips.isTypewriting());
  EXPECT_NE(words.GetText(), "Hello");
  // A tap during typing completes the text at once but does not move on. The arrow stays hidden
  // until the pause is over, and a tap before that leaves textIndex at 0.
  Do("tap MyGuideTipsPanel/ContinueBtn");
  Wait(0.2);
  EXPECT_EQ(words.GetText(), "Hello");
  EXPECT_FALSE(arrow.IsActive());
  Do("tap MyGuideTipsPanel/ContinueBtn");  // During the pause.
  EXPECT_EQ(tips.textIndex(), 0);
  Wait(0.5);
  EXPECT_TRUE(arrow.IsActive());
  Do("tap MyGuideTipsPanel/ContinueBtn");
  EXPECT_EQ(tips.textIndex(), 1);
  Wait(1);
  EXPECT_EQ(words.GetText(), "Push the stone");
  // The second text is the last one, so this tap closes the panel and runs the callback.
  Do("tap MyGuideTipsPanel/ContinueBtn");
  EXPECT_EQ(ended, 1);  // After the panel closed.
  Step();
  EXPECT_EQ(UIMgr::S().FindPanel(kTipsPanel), nullptr);
}

// A second nudge, started from wherever the first has moved the arrow to, would carry it off its path.
TEST_F(GuideScreensTest, TheArrowsNudgeStartsOnceForThePanelsLife) {
  MyGuideTipsPanel& tips = Open<MyGuideTipsPanel>(kTipsPanel, {ValueList{"Hi"}});
  Node& arrow = Below(tips, "NextImg");
  Wait(1);  // Typed, and waiting.
  // The arrow's resting x is the low end of its path, which the range measured below is compared
  // with.
  const float rest = arrow.Position().x;
  Wait(0.75);
  // Opening an id that is already open hands the new texts to the same panel object, as the equal
  // addresses show. That is how one panel can come to start its texts twice.
  ASSERT_EQ(&Open<MyGuideTipsPanel>(kTipsPanel, {ValueList{"Hi again"}}), &tips);  // Again while it is open.
  Wait(1.5);
  float least = rest, most = rest;
  // Sampling every frame finds both ends of the swing. With one nudge they are rest and rest +
  // 0.1; a second one begun at rest + 0.05, for example, could reach rest + 0.15 and fail the
  // upper check.
  for (int frame = 0; frame < 90; ++frame, Step()) {
    least = std::min(least, arrow.Position().x);
    most = std::max(most, arrow.Position().x);
  }
  EXPECT_NEAR(least, rest, 0.005f);
  EXPECT_NEAR(most, rest + 0.1f, 0.005f);
}

TEST_F(GuideScreensTest, TheTipsRefuseTextsThatAreNoListAndAnEmptyTextEndsAtOnce) {
  // A bare string stands where the panel expects a ValueList. The panel still opens, so the
  // refusal shows in the log and not as an exception.
  Open<MyGuideTipsPanel>(kTipsPanel, {"just one text"});
  EXPECT_TRUE(Logged("the texts must be a list"));
  // The refused panel is closed and a frame passed, so that the next Open starts afresh and does
  // not reuse it.
  UIMgr::S().ClosePanelAsUIID(kTipsPanel);
  Step();
  MyGuideTipsPanel& tips = Open<MyGuideTipsPanel>(kTipsPanel, {ValueList{""}});
  // There is nothing to type, but the entrance and the pause still take their time before a tap
  // counts. One tap then closes the panel, because the empty text is also the last.
  Wait(1.3);
  EXPECT_TRUE(tips.isCanContinueNext());
  Do("tap MyGuideTipsPanel/ContinueBtn");
  Step();
  EXPECT_EQ(UIMgr::S().FindPanel(kTipsPanel), nullptr);
}

TEST_F(GuideScreensTest, TheWordsStandAtTheirHeightOverTheDimUnlessAFourthArgumentSaysNot) {
  // The second argument is the height written as text and the third a language key. With no fourth
  // argument the dim is opened as well.
  Open<GuideWordsPanel>(UIID::GuideWordsPanel, {"", "0", "Guide_skip"});
  const std::vector<AbstractPanel*> shown = UIMgr::S().VisiblePanels();
  // This has to stop the test when it fails, because size() - 2 is unsigned and would wrap round
  // to a huge index with fewer than two panels.
  ASSERT_GE(shown.size(), 2u);
  // The list runs from the bottom panel to the top one, so the words come last and the dim
  // directly before them.
  EXPECT_EQ(shown.back(), UIMgr::S().FindPanel(UIID::GuideWordsPanel));
  EXPECT_EQ(shown[shown.size() - 2], UIMgr::S().FindPanel(EngineUI::HighlightMaskPanel));
  UIMgr::S().ClosePanelAsUIID(UIID::GuideWordsPanel);
  // Closing the words must take the dim away too, although nobody closes it by name.
  Step(2);
  EXPECT_EQ(UIMgr::S().FindPanel(EngineUI::HighlightMaskPanel), nullptr);

  // The text "-220" becomes the y of Root, and "nomask" keeps the dim from opening at all.
  GuideWordsPanel& words = Open<GuideWordsPanel>(UIID::GuideWordsPanel, {"", "-220", "Guide_tips_3", "nomask"});
  EXPECT_EQ(Below(words, "Root").LocalPosition(), Vec3(0, -220, 0));
  EXPECT_EQ(Below(words, "TxtTips").Require<Text>().GetText(), "Crawl into the exit to win the level. Let's go!");
  EXPECT_EQ(UIMgr::S().FindPanel(EngineUI::HighlightMaskPanel), nullptr);

  UIMgr::S().ClosePanelAsUIID(UIID::GuideWordsPanel);
  Step();
  // Two arguments lack the language key, and the message reports how many were given.
  Open<GuideWordsPanel>(UIID::GuideWordsPanel, {"", "100"});
  EXPECT_TRUE(Logged("wants a height and a language key, got 2"));
}

TEST_F(GuideScreensTest, SkipBlinksForEver) {
  const Node& text = Below(Open<SkipGuidePanel>(kSkipPanel, {}), "Text0");
  EXPECT_TRUE(Logged("=====skip guide====="));
  const auto alpha = [&] { return text.Require<Text>().GetColor().a; };
  // The samples fall at 1, 2.5 and 3.5 seconds and catch the faint end, the full one and the faint
  // end again. The second low shows that the blink repeats and does not stop after one round.
  Wait(1);
  EXPECT_NEAR(alpha(), 0.1f, 0.02f);
  Wait(1.5);
  EXPECT_NEAR(alpha(), 1, 0.02f);
  Wait(1);
  EXPECT_NEAR(alpha(), 0.1f, 0.02f);
}

TEST_F(GuideScreensTest, TheBoardsDimHasItsHoleWhereTheStepSaysAndATapAnywhereGoesOn) {
  int taps = 0;
  EventSystem::S().Register(EventID::OnClickGuideMask, {kNoOwner, [&](int, const Args&) { ++taps; }});
  // The box gives centre and size in canvas units measured from the middle of a 1334 by 750
  // canvas, while hole() gives shares of the canvas. So x is 0.5 + 333.5 / 1334 = 0.75 and y is
  // 0.5 - 187.5 / 750 = 0.25. The extents are halves: 133.4 / 1334 / 2 = 0.05 and 150 / 750 / 2 =
  // 0.1.
  GuideHoleMaskPanel& mask =
      Open<GuideHoleMaskPanel>(UIID::HighlightMaskPanel, {Value::Box(Vec4{333.5f, -187.5f, 133.4f, 150})});
  EXPECT_FLOAT_EQ(mask.hole().x, 0.75f);
  EXPECT_FLOAT_EQ(mask.hole().y, 0.25f);
  EXPECT_FLOAT_EQ(mask.hole().width, 0.05f);
  EXPECT_FLOAT_EQ(mask.hole().height, 0.1f);

  // The hole shows the board as it is; the dim darkens it.
  const Bitmap dimmed = Tovane::Headless::Screenshot();
  UIMgr::S().ClosePanelAsUIID(UIID::HighlightMaskPanel);
  Step();
  const Bitmap bare = Tovane::Headless::Screenshot();
  // Screen pixels count from the top left, so the hole's centre lies near x = 667 + 333 = 1000 and
  // y = 375 + 187 = 562. The pixel at 300, 200 is well outside the hole.
  EXPECT_EQ(dimmed.At(1000, 562), bare.At(1000, 562));
  EXPECT_LT(dimmed.At(300, 200).r, bare.At(300, 200).r);

  // A plain list of four numbers is accepted as well as a boxed Vec4. The first click falls on the
  // dim and the second in the middle of the hole, and both raise the event.
  Open<GuideHoleMaskPanel>(UIID::HighlightMaskPanel, {ValueList{0, 0, 100, 100}});
  Do("click 100 100");
  Do("click 667 375");
  EXPECT_EQ(taps, 2);

  UIMgr::S().ClosePanelAsUIID(UIID::HighlightMaskPanel);
  Step();
  Open<GuideHoleMaskPanel>(UIID::HighlightMaskPanel, {});
  EXPECT_TRUE(Logged("wants the vector (x, y, u, v), got nothing"));
}

// Adds a stage of its own above the panels: a black sheet carrying the spotlight control, a
// clickable target, and a second node named BtnBg. The pointers refer to nodes that the stage
// owns, so they are good only while it stands.
class SpotlightTest : public GuideScreensTest {
 protected:
  void SetUp() override {
    GuideScreensTest::SetUp();
    Node& panels = UIMgr::S().uiRoot()->panelRoot();
    Node& stage = Build(R"(Stage anchor=stretch
  +Canvas order=30000
  +Raycaster
  Dark anchor=stretch
    +Image color=#000000
    +CircleShaderControl
  Target at=200,100 size=120,80
    +Image color=#ffffff
    +Button
  BtnBg at=-300,-100 size=60,60
    +Image color=#ffffff)",
                        &panels);
    m_Spot = &stage.FindBelow("Dark")->Require<CircleShaderControl>();
    m_Target = stage.FindBelow("Target");
    m_Target->Require<Button>().onClick.Add({kNoOwner, [this] { ++m_Clicks; }});
    Step();
  }

  // Reads the material on the control's own node, so the tests see the values handed to the shader
  // and not only what the control reports about itself.
  const Material& Drawn() const { return m_Spot->GetNode().Require<Image>().GetMaterial(); }

  CircleShaderControl* m_Spot = nullptr;
  Node* m_Target = nullptr;
  int m_Clicks = 0;
};

TEST_F(SpotlightTest, TheHoleClosesInOnTheTargetThenBreathes) {
  m_Spot->Init(m_Target);
  EXPECT_EQ(Drawn().GetShader(), Shader::Circles);
  EXPECT_EQ(Drawn().GetVector("_Center"), (Vec4{200, 100, 0, 0}));
  // The radius starts at 2000, far beyond the canvas's corners, so the hole is seen to close in
  // from outside the screen.
  EXPECT_FLOAT_EQ(Drawn().Get("_Slider").As<float>(), 2000);
  EXPECT_EQ(Drawn().Get("_UseSecondCircle").As<int>(), 0);
  // The target measures 120 by 80, so this is the root of 60 * 60 + 40 * 40 = 5200.
  EXPECT_FLOAT_EQ(m_Spot->radius(), 72.111f);  // Half the diagonal.
  Wait(0.5);
  EXPECT_NEAR(m_Spot->currentRadius(), 72.111f, 2);
  float widest = 0;
  // Breathing swells the hole to 1.15 times its radius, about 82.9. Taking the largest value over
  // 70 frames avoids having to know the frame of the peak.
  for (int frame = 0; frame < 70; ++frame, Step()) widest = std::max(widest, m_Spot->currentRadius());
  EXPECT_NEAR(widest, 72.111f * 1.15f, 0.5f);
  EXPECT_NEAR(Drawn().Get("_Slider").As<float>(), m_Spot->currentRadius(), 1);  // As of the frame before.

  m_Spot->EndGuide();
  // Once the guide has ended the radius must freeze where it is, so two readings half a second
  // apart are compared for exact equality.
  const float stopped = m_Spot->currentRadius();
  Wait(0.5);
  EXPECT_EQ(m_Spot->currentRadius(), stopped);
  EXPECT_FALSE(m_Spot->isGuide());
}

TEST_F(SpotlightTest, ABtnBgIsLitAtTwoHundredFiftyAndTwoTargetsStartFromTheFarthestCorner) {
  m_Spot->Init(m_Spot->GetNode().Parent()->FindBelow("BtnBg"));
  // By its size of 60 by 60 this node would get a radius of about 42.4, so the 250 shows that it
  // is not measured like the target above.
  EXPECT_EQ(m_Spot->radius(), 250);
  Wait(1);  // Closed in; from here a second spotlight opens as far as the canvas's farthest corner.

  m_Spot->InitTwoTarget(m_Target, {-200, -50});
  EXPECT_EQ(Drawn().Get("_UseSecondCircle").As<int>(), 1);
  EXPECT_EQ(Drawn().GetVector("_Center2"), (Vec4{-200, -50, 0, 0}));
  // Seen from the target at 200, 100 the farthest corner is -667, -375. The start is therefore the
  // root of 867 * 867 + 475 * 475, about 988.6, and not the 2000 of a first spotlight.
  EXPECT_NEAR(Drawn().Get("_Slider").As<float>(), Vec2(667 + 200, 375 + 100).Length(), 1);
}

TEST_F(SpotlightTest, TapsOnTheTargetGoThroughAndTheRestAreCaught) {
  m_Spot->Init(m_Target);
  Wait(1);
  // Clicks are in pixels from the top left with y going down, so the target at 200, 100 is hit at
  // 667 + 200 and 375 - 100.
  Do("click 867 275");  // The target's centre.
  EXPECT_EQ(m_Clicks, 1);
  Do("click 100 100");
  EXPECT_EQ(m_Clicks, 1);

  // Without the black sheet the same tap must still reach the button.
  m_Spot->InitAsNoBlack(m_Target);
  EXPECT_FALSE(m_Spot->isNeedBlackMask());
  Do("click 867 275");
  EXPECT_EQ(m_Clicks, 2);
}

TEST_F(GuideScreensTest, ALiftedObjectGetsACanvasOfItsOwnAndLosesItAgain) {
  Node& thing = Build("Thing\n  +Image color=#ffffff", &UIMgr::S().uiRoot()->panelRoot());
  // Lifting adds both components: the canvas carries the sorting order, and the raycaster comes
  // along with it. Cancelling has to remove the two together.
  SceneGuideMgr::SetCanvasSorting(thing, 4321);
  ASSERT_NE(thing.Get<Canvas>(), nullptr);
  EXPECT_EQ(thing.Get<Canvas>()->SortingOrder(), 4321);
  EXPECT_TRUE(thing.Get<Canvas>()->OverrideSorting());
  EXPECT_NE(thing.Get<Raycaster>(), nullptr);
  SceneGuideMgr::CancelCanvasSorting(thing);
  EXPECT_EQ(thing.Get<Canvas>(), nullptr);
  EXPECT_EQ(thing.Get<Raycaster>(), nullptr);

  Node& scene = Build("Guide\n  +SceneGuideMgr\n  GuideHand\n  UIMask", &UIMgr::S().uiRoot()->panelRoot());
  scene.Require<SceneGuideMgr>().SetGuideShow(false);
  EXPECT_FALSE(scene.FindBelow("UIMask")->IsActive());
  // Given an object, showing the guide moves the hand from the scene to that object. Since the
  // object had no children, the hand is its child 0.
  scene.Require<SceneGuideMgr>().SetGuideShow(true, &thing);
  EXPECT_EQ(scene.FindBelow("GuideHand"), nullptr);
  EXPECT_EQ(thing.Child(0).Name(), "GuideHand");
  EXPECT_TRUE(thing.Child(0).IsActive());
}

TEST_F(GuideScreensTest, GuidePositionsAreKeptTwiceAndExportedFromTheWorkingCopies) {
  const GuideInfo info{"1,2", "3,4"};
  // One save writes both the runtime file, whose path is relative to the persistent data folder,
  // and the working copy at the editor path.
  GuideInfoHelper::SaveGuideInfo("first", info);
  EXPECT_EQ(GuideInfoHelper::GetRuntimeSavePath("first"), "GuideInfo/guide_first.bin");
  EXPECT_TRUE(Files::Exists(GuideInfoHelper::GetEditorSavePath("first")));
  EXPECT_EQ(GuideInfoHelper::GetGuideInfo("first"), info);

  const std::string stale = FilePath::persistentDataPath4Res() + "GuideInfo/guide_gone.bin";
  // This runtime file has no working copy behind it, so the export must delete it. The broken
  // working copy below must be reported and left out without stopping the export of the good one.
  Files::Replace(stale, R"({"Position1": "x"})");
  Files::Replace(GuideInfoHelper::GetEditorSavePath("broken"), "{not json");
  GuideInfoHelper::ExportAllGuideInfos();
  EXPECT_FALSE(Files::Exists(stale));
  EXPECT_EQ(GuideInfoHelper::GetGuideInfo("first"), info);
  EXPECT_EQ(GuideInfoHelper::GetGuideInfo("broken"), std::nullopt);
  EXPECT_TRUE(Logged("guide_broken.bin is no guide's positions"));
  EXPECT_TRUE(Logged("Export Success"));

  // Written straight to the runtime folder, this damaged file shows that reading yields no value
  // instead of throwing, just as for a file that does not exist.
  Files::Replace(FilePath::persistentDataPath4Res() + "GuideInfo/guide_odd.bin", "[1, 2");
  EXPECT_EQ(GuideInfoHelper::GetGuideInfo("odd"), std::nullopt);
  EXPECT_EQ(GuideInfoHelper::GetGuideInfo("missing"), std::nullopt);
}

}  // namespace
}  // namespace Brindlecote::Game
