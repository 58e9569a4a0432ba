/*
 * Tests widgets whose picture, text or fill follows a value set from code. The image tests load
 * from a local web server and count references, the time label tests sample the text between its
 * ticks, and the rest work out fill amounts, scales and positions. Pictures arrive some frames
 * after they are asked for, so those tests step the scene and look both before and after.
 */
#include "core/time/Timer.h"
#include "platform/render/Bitmap.h"
#include "tests/support/FileServer.h"
#include "tests/ui/UITest.h"
#include "ui/bound/AsyncTexture.h"
#include "ui/bound/MultiStepProgressBar.h"
#include "ui/bound/NetImageView.h"
#include "ui/bound/TextCountChanger.h"
#include "ui/bound/TimeLabel.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

// Two pictures, a file of junk and whatever is not there, from a real web server.
class NetImageViewTest : public UITest {
 protected:
  // The widths 3 and 5 tell the pictures apart in Shows. The server is set up before this body
  // runs, because members are initialised first; the files are only asked for later.
  NetImageViewTest() {
    WriteScratchFile("web/red.png", Bitmap(3, 2, {255, 0, 0, 255}).ToPng());
    WriteScratchFile("web/blue.png", Bitmap(5, 4, {0, 0, 255, 255}).ToPng());
    WriteScratchFile("web/junk.png", "not a picture");
  }

  NetImageView& View(bool hideWhenLoading) {
    Node& node = Show(Format("Photo size=100,100\n  +RawImage\n  +NetImageView hideWhenLoading={0}",
                             hideWhenLoading ? "true" : "false"));
    m_Image = node.Get<RawImage>();
    NetImageView& view = node.Require<NetImageView>();
    view.RegisterShowCallback({kNoOwner, [this] { ++m_Shown; }});
    return view;
  }

  // The picture's width, or 0 when the image shows nothing.
  float Shows() const { return m_Image->Enabled() && m_Image->Texture() ? m_Image->Texture()->Size().x : 0; }

  void Load(NetImageView& view, const std::string& file) {
    view.SetImageUrl(m_Server.Url(file));
    Step(3);
  }

  FileServer m_Server{Scratch() / "web"};
  // Null until View has run; Shows reads through it, so View comes first.
  RawImage* m_Image = nullptr;
  int m_Shown = 0;
};

TEST_F(NetImageViewTest, AKeptPictureStaysUntilTheNextArrivesOrFails) {
  NetImageView& view = View(false);
  Load(view, "red.png");
  EXPECT_EQ(Shows(), 3);
  // Held here so that its count can still be read after the view has let go; this pointer does not
  // itself add to refCount.
  const ResPtr red = view.Current()->shared_from_this();
  view.SetImageUrl(m_Server.Url("blue.png"));
  // While the next picture loads, the old one is kept as the placeholder and stays on screen.
  EXPECT_EQ(view.Placeholder(), red.get());
  EXPECT_EQ(Shows(), 3);
  Step(3);
  EXPECT_EQ(Shows(), 5);
  EXPECT_EQ(view.Placeholder(), nullptr);
  EXPECT_EQ(red->refCount(), 0);

  // What fails leaves the picture on screen and held, as the one to let go of next.
  for (const std::string file : {"junk.png", "gone.png"}) {
    const ResPtr blue = view.Current()->shared_from_this();
    Load(view, file);
    EXPECT_EQ(Shows(), 5) << file;
    EXPECT_EQ(view.Current(), blue.get()) << file;
    EXPECT_EQ(view.Placeholder(), nullptr) << file;
    EXPECT_EQ(blue->refCount(), 1) << file;
  }
  // Only red and blue were counted; failed loads do not call back.
  EXPECT_EQ(m_Shown, 2);
  ClearLog();
}

TEST_F(NetImageViewTest, AHiddenPictureGoesAtOnceAndIsReleasedOnce) {
  NetImageView& view = View(true);
  Load(view, "red.png");
  const ResPtr red = view.Current()->shared_from_this();
  view.SetImageUrl(m_Server.Url("blue.png"));
  // With hideWhenLoading the request itself hides and releases the old picture, before any frame
  // passes.
  EXPECT_EQ(Shows(), 0);
  EXPECT_EQ(red->refCount(), 0);
  Step(3);
  EXPECT_EQ(Shows(), 5);

  // The same address asks for nothing; an empty one hides the picture and lets it go, and the end lets go of nothing.
  view.SetImageUrl(m_Server.Url("blue.png"));
  EXPECT_EQ(Shows(), 5);
  const ResPtr blue = view.Current()->shared_from_this();
  view.SetImageUrl("");
  EXPECT_EQ(Shows(), 0);
  EXPECT_EQ(blue->refCount(), 0);
  EXPECT_EQ(view.Current(), nullptr);
  blue->AddRef();  // As another view would.
  view.GetNode().Destroy();
  Step();
  // A second release by the view would bring this down to 0.
  EXPECT_EQ(blue->refCount(), 1);
  blue->SubRef();
}

class TimeLabelTest : public UITest {
 protected:
  TimeLabel& Label(const std::string& settings) {
    m_Label = &Show("Clock size=200,50\n  +Text\n  +TimeLabel " + settings).Require<TimeLabel>();
    m_Label->CustomFormater = [](int64_t seconds) { return std::to_string(seconds); };
    m_Label->OnTimeReach = {kNoOwner, [this] { ++m_Reached; }};
    Wait(0.5);  // Half way between its ticks, where the tests look.
    return *m_Label;
  }

  // What the label shows at each of the next ticks.
  std::vector<std::string> Ticks(int count) {
    std::vector<std::string> shown;
    for (int tick = 0; tick < count; ++tick) {
      Wait(1);
      shown.push_back(m_Label->textLabel()->GetText());
    }
    return shown;
  }

  TimeLabel* m_Label = nullptr;
  int m_Reached = 0;
};

TEST_F(TimeLabelTest, ACountdownFiresOnceOnTheTickBelowZero) {
  for (const bool protect : {true, false}) {
    TimeLabel& label = Label(protect ? "zeroPretect=true" : "zeroPretect=false");
    m_Reached = 0;
    // SetTime shows one less at once: 3 gives 2, then 1 and 0. The tick after 0 calls OnTimeReach,
    // and zeroPretect only decides whether the text stops at 0 or goes on to -1.
    label.SetTime(3);
    EXPECT_EQ(label.textLabel()->GetText(), "2");
    EXPECT_THAT(Ticks(4), ElementsAre("1", "0", protect ? "0" : "-1", protect ? "0" : "-2")) << protect;
    EXPECT_EQ(m_Reached, 1) << protect;

    // The same time again does not arm it; another does.
    label.SetTime(label.time());
    Ticks(1);
    EXPECT_EQ(m_Reached, 1);
    // From 1 the label shows 0 at once, so a single tick takes it below zero.
    label.SetTime(1);
    Ticks(1);
    EXPECT_EQ(m_Reached, 2);
    label.GetNode().Destroy();
  }
}

TEST_F(TimeLabelTest, CountingUpNeverFiresAndAPauseKeepsTheRhythm) {
  TimeLabel& label = Label("timeMode=Normal");
  label.SetTime(0);
  EXPECT_THAT(Ticks(2), ElementsAre("2", "3"));
  label.SetIsRunning(false);
  EXPECT_THAT(Ticks(2), ElementsAre("3", "3"));
  // No time is made up after the pause: the next tick goes on from 3 to 4.
  label.SetIsRunning(true);
  EXPECT_THAT(Ticks(1), ElementsAre("4"));
  EXPECT_EQ(m_Reached, 0);
}

TEST_F(UITest, ACountPopsOnlyWhenItChangesFromAboveZero) {
  Node& node = Show("Count size=100,50\n  +Text\n  +TextCountChanger");
  TextCountChanger& count = node.Require<TextCountChanger>();
  for (const int before : {-1, 0}) {
    count.SetCount(before, false);
    count.SetCount(5, true);
    // Half way up a pop, which takes 0.3 seconds to reach 1.2, so one would show here.
    Wait(0.15);
    EXPECT_EQ(node.LocalScale().x, 1) << before;
  }
  count.SetCount(3, true);
  EXPECT_EQ(node.Require<Text>().GetText(), "3");
  Wait(0.3);
  EXPECT_NEAR(node.LocalScale().x, 1.2f, 1e-3);
  count.SetCount(4, true);  // Starts again from where it stands.
  // A pop begun again from 1 would still be below 1.2 here.
  Wait(0.15);
  EXPECT_NEAR(node.LocalScale().x, 1.2f, 1e-3);
  Wait(0.5);
  EXPECT_EQ(node.LocalScale().x, 1);
}

TEST_F(UITest, ProgressBarsShareTheirImages) {
  Node& bar = Show(R"(
Bar size=1000,40
  +MultiStepProgressBar precents=[0.5 0.3 0 0.2]
  +StepProgressBar
  +ProgressPositionSetter target=Marker startLocalPosition=-500,0 endLocalPosition=500,0
  TargetImages
    A
      +Image
    B
      +Image
    C
      +Image
    D
      +Image
  Marker
)");
  const auto fills = [&] {
    std::vector<float> amounts;
    for (const Image* image : bar.Find("TargetImages")->GetAllInChildren<Image>()) {
      amounts.push_back(std::round(image->FillAmount() * 100) / 100);
    }
    return amounts;
  };
  MultiStepProgressBar& shares = bar.Require<MultiStepProgressBar>();
  // Images fill in order, each over its own share. For 0.65 the first uses 0.5, and the 0.15 left
  // over is half of the second's 0.3. Progress above 1 is held at 1.
  for (const auto& [progress, expected] : {std::pair{0.65f, std::vector<float>{1, 0.5f, 0, 0}},
                                           {0.8f, {1, 1, 1, 0}},  // An image of no share fills once it is reached.
                                           {1.2f, {1, 1, 1, 1}}}) {
    shares.SetProgress(progress);
    EXPECT_THAT(fills(), testing::ContainerEq(expected)) << progress;
  }
  EXPECT_EQ(shares.progress(), 1);

  // StepProgressBar ignores the shares and splits evenly: 0.6 of four images is 2.4, so two are
  // full and the third is at 0.4.
  bar.Require<StepProgressBar>().SetProgress(0.6f);
  EXPECT_THAT(fills(), ElementsAre(1, 1, 0.4f, 0));
  // The position is not held within the ends: -500 + 1.5 * 1000 = 1000.
  bar.Require<ProgressPositionSetter>().SetProgress(1.5f);
  EXPECT_EQ(bar.Find("Marker")->LocalPosition().x, 1000);
}

TEST_F(UITest, AShareCanComeFromTheWidths) {
  Node& bar = Show(R"(
Bar size=400,40
  +MultiStepProgressBar autoBiild=true progress=0.5
  TargetImages
    A size=100,40
      +Image
    B size=300,40
      +Image
)");
  // 100 and 300 of 400 give shares of 0.25 and 0.75; progress 0.5 leaves 0.25 for B, a third of
  // its share.
  EXPECT_THAT(bar.Require<MultiStepProgressBar>().precents(), ElementsAre(0.25f, 0.75f));
  EXPECT_NEAR(bar.Find("TargetImages/B")->Require<Image>().FillAmount(), 1 / 3.0f, 1e-5);
}

TEST_F(UITest, ATextureShowsWhenItsOwnNameArrives) {
  AddResource("Test/Red.png", Bitmap(3, 2, {255, 0, 0, 255}).ToPng());
  AddResource("Test/Blue.png", Bitmap(5, 4, {0, 0, 255, 255}).ToPng());
  Node& node = Show("Picture size=100,100\n  +RawImage\n  +AsyncTexture texturePath=Resources/Test/Red");
  const RawImage& image = node.Require<RawImage>();
  AsyncTexture& texture = node.Require<AsyncTexture>();
  Step(2);
  ASSERT_TRUE(image.Enabled());
  EXPECT_EQ(image.Texture()->Size().x, 3);

  // Only the last name asked for shows.
  texture.SetTexturePath("Resources/Test/Blue");
  // Blue has been asked for but not yet shown, so its picture must not replace red when it comes.
  texture.SetTexturePath("Resources/Test/Red");
  Step(2);
  EXPECT_EQ(image.Texture()->Size().x, 3);
  texture.SetSprite(nullptr);
  EXPECT_FALSE(image.Enabled());
}

}  // namespace
}  // namespace Tovane
