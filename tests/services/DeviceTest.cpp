/*
 * Covers what the game asks of the device: captures of the screen, portrait files, vibration, the
 * clipboard and the store page. The capture tests build a card of plain colours, run a capture
 * routine through Finish, and then read the written JPEG back to compare sizes and single pixels.
 * The notices sent around a capture collect in m_Notices, in order. Calls to the platform are
 * checked in the journal, which keeps growing during a test.
 */
#include <filesystem>

#include "core/app/EngineDefine.h"
#include "core/events/EventSystem.h"
#include "core/helpers/DeviceHelpers.h"
#include "platform/input/Input.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Screen.h"
#include "platform/storage/Files.h"
#include "platform/storage/Journal.h"
#include "platform/storage/KeyValueStore.h"
#include "social/Social.h"
#include "social/device/CaptureHelper.h"
#include "social/device/ClipBoard.h"
#include "social/device/MarketUtil.h"
#include "social/device/PortraitSaver.h"
#include "social/device/ShareHideComponment.h"
#include "tests/ui/UITest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color32 kRed{220, 30, 30}, kGreen{30, 200, 60}, kBlue{30, 60, 220};

// JPEG is lossy, so a colour read back is only close to the one drawn. A difference below 40 in
// each channel passes, which still tells the three colours apart: red and green differ by 190 in
// r.
bool Near(Color32 a, Color32 b) {
  const auto close = [](int x, int y) { return std::abs(x - y) < 40; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// A red screen with a green square in its middle, a blue one to its left that a ShareHideComponment hides, and the
// two corners of what is captured: 400 by 200 pixels around the middle.
constexpr std::string_view kCard = R"(
Card anchor=stretch
  +Image color=#dc1e1e
  Badge size=200,200
    +Image color=#1ec83c
  Secret size=100,100 at=-150,0
    +Image color=#1e3cdc
  Hider
    +ShareHideComponment target=Hidden
  Hidden
    Secret2 size=50,50 at=150,0
      +Image color=#1e3cdc
  LeftBottom at=-200,-100
  TopRight at=200,100
)";

class DeviceTest : public UITest {
 protected:
  DeviceTest() {
    RegisterSocialClasses();
    // Each callback copies its id, because the loop variable is gone by the time a notice arrives.
    for (const auto id : {EngineEventID::OnShareCaptureBegin, EngineEventID::OnShareCaptureEnd}) {
      EventSystem::S().Register(id, {kNoOwner, [this, id] { m_Notices.push_back(EnumName(id)); }});
    }
  }

  Node& ShowCard() {
    Node& card = Build(kCard, &UIMgr::S().uiRoot()->panelRoot());
    Step();
    return card;
  }

  // Runs the routine to its end, and gives what its callback was told.
  std::pair<bool, std::string> Finish(std::function<Routine(CaptureHelper::OnSaved)> capture) {
    // An empty optional means the callback never ran, which a plain pair could not tell from a
    // capture that reported failure. The callback writes to this local by reference, so the
    // routine has to finish before Finish returns.
    std::optional<std::pair<bool, std::string>> told;
    Scene::Current().Host().StartRoutine(
        capture({kNoOwner, [&](bool saved, const std::string& path) { told.emplace(saved, path); }}));
    EXPECT_TRUE(StepUntil([&] { return told.has_value(); }, 1));
    return told.value_or(std::pair{false, "never called back"});
  }

  std::vector<std::string> m_Notices;
};

TEST_F(DeviceTest, AUiCaptureHidesTheSharersTargetsInItsPictureAndShowsThemAfter) {
  Node& card = ShowCard();
  Node& secret2 = *card.FindBelow("Secret2");
  // The Secret's own hider has no targets, so it hides the Secret itself.
  card.FindBelow("Secret")->Add<ShareHideComponment>();

  const auto [saved, path] = Finish([&](CaptureHelper::OnSaved done) {
    // The corners lie at -200,-100 and 200,100 from the middle, which makes the picture 400 by 200
    // pixels.
    return CaptureHelper::CaptureAsUITransform("card", card.FindBelow("LeftBottom"), card.FindBelow("TopRight"), done,
                                               true);
  });
  ASSERT_TRUE(saved);
  EXPECT_EQ(path, CaptureHelper::GetTextureSavePath("card"));
  EXPECT_THAT(m_Notices, ElementsAre("OnShareCaptureBegin", "OnShareCaptureEnd"));
  EXPECT_TRUE(secret2.ActiveSelf() && card.FindBelow("Secret")->ActiveSelf()) << "shown again after the capture";

  const Bitmap picture = Bitmap::FromJpeg(*Files::Read(path));

  ASSERT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(400, 200));
  // The card's middle is pixel 200,100 of the picture. Secret stands 150 to the left of it, at x
  // 50, and Secret2 150 to the right, at x 350, so the red background must show at both places.
  EXPECT_TRUE(Near(picture.At(200, 100), kGreen));
  EXPECT_TRUE(Near(picture.At(50, 100), kRed)) << "where the hidden Secret stood";
  EXPECT_TRUE(Near(picture.At(350, 100), kRed)) << "where the hidden Secret2 stood";
  EXPECT_TRUE(Near(picture.At(5, 5), kRed));
}

TEST_F(DeviceTest, AScreenCaptureIsCutToTheScreenAndAlwaysEndsWhatItBegan) {
  ShowCard();
  const auto [saved, path] = Finish([](CaptureHelper::OnSaved done) {
    // Of the 500 by 500 asked for, 100 by 100 remain, as the test's screen ends at 1334 by 750.
    // The last argument is false here, and no notices are sent.
    return CaptureHelper::CaptureScreenTexture("edge", 1234, 650, 500, 500, done, false);
  });
  ASSERT_TRUE(saved);
  const Bitmap corner = Bitmap::FromJpeg(*Files::Read(path));
  EXPECT_EQ(std::pair(corner.Width(), corner.Height()), std::pair(100, 100));
  EXPECT_THAT(m_Notices, testing::IsEmpty());

  // The three captures below send only the end, so the test sends the beginning itself. Whoever
  // hid something at the beginning still has to hear the end when there is no picture.
  EventSystem::S().Send(EngineEventID::OnShareCaptureBegin);
  // One area starts beyond the right edge, one has no width, and one ends at -10,-10, before the
  // screen begins.
  for (const auto& [x, y, width, height] : {std::tuple{2000, 0, 10, 10}, {0, 0, 0, 10}, {-50, -50, 40, 40}}) {
    m_Notices.clear();
    ClearLog();
    EXPECT_EQ(Finish([&](CaptureHelper::OnSaved done) {
                return CaptureHelper::CaptureScreenTexture("none", x, y, width, height, done, true);
              }),
              std::pair(false, std::string()));
    EXPECT_THAT(m_Notices, ElementsAre("OnShareCaptureEnd")) << x << "," << y;
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("holds none of the screen")));
  }
}

TEST_F(DeviceTest, ACameraCaptureIsNamedByItsCameraAndFrame) {
  ShowCard();
  Ref<Camera> camera = &UIMgr::S().uiRoot()->uiCamera();
  std::vector<std::string> paths;
  for (int i = 0; i < 2; ++i) {
    // Both routines start in the same frame with the same camera, so they must arrive at the same
    // path.
    Scene::Current().Host().StartRoutine(
        CaptureHelper::Capture(camera, true, {kNoOwner, [&](const SpritePtr& texture, const std::string& path) {
                                                EXPECT_EQ(texture->Size(), Screen::Current().Size());
                                                paths.push_back(path);
                                              }}));
  }
  Step(2);
  // The lines below index the list, so the test has to stop here if a callback is missing.
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0], paths[1]);
  EXPECT_EQ(Bitmap::FromJpeg(*Files::Read(paths[0])).Width(), Screen::Current().width);
}

TEST_F(DeviceTest, APortraitIsOneFileWhateverTheCaseOfItsSuffix) {
  const RenderTexture texture(3, 2);
  EXPECT_TRUE(PortraitSaver::Save(texture, "me"));
  // The suffix is added when absent and matched in any case, so this save replaces the file of the
  // one before, and the folder holds one entry.
  EXPECT_TRUE(PortraitSaver::Save(texture, "me.PNG"));
  EXPECT_EQ(PortraitSaver::LoadTexture2Sprite("me.png")->Size(), Vec2(3, 2));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PortraitSaver::Folder()), {}), 1);

  // These names climb out of the folder, name a subfolder, or leave nothing before the suffix.
  // Saving and reading must both refuse them.
  for (const char* wrong : {"../me", "a/b.png", "..", ".png", "a\\b", ""}) {
    ClearLog();
    EXPECT_FALSE(PortraitSaver::Save(texture, wrong)) << wrong;
    EXPECT_FALSE(PortraitSaver::GetImageByte(wrong)) << wrong;
    EXPECT_THAT(LoggedErrors(), testing::Each(HasSubstr("no plain file name"))) << wrong;
  }
  // The name itself is acceptable this time. The write fails because a folder that is not empty
  // already has it.
  std::filesystem::create_directories(PortraitSaver::Folder() + "blocked.png/inside");
  EXPECT_FALSE(PortraitSaver::Save(texture, "blocked")) << "a folder stands where the file would go";

  // Only the suffix ignores case, so this deletes nothing and the portrait "me" stays.
  PortraitSaver::Delete("ME.png");
  EXPECT_TRUE(PortraitSaver::GetImageByte("me")) << "names differ by case but for the suffix";
  PortraitSaver::Delete("me");
  EXPECT_FALSE(PortraitSaver::GetImageByte("me"));
  EXPECT_EQ(PortraitSaver::LoadTexture2Sprite("me"), nullptr);
}

TEST_F(DeviceTest, ABuzzGoesOnlyWhileTheSettingIsAboveZero) {
  for (const auto& [state, buzzes] : {std::pair{1, true}, {0, false}, {3, true}, {-1, false}}) {
    KeyValueStore::SetInt(EngineDefine::BUZZ_STATE, state);
    // The journal keeps the calls of earlier passes, so each pass compares with the count just
    // before it.
    const size_t before = Journal::Calls("Vibrator", "vibrate").size();
    CustomExtensions::DoBuzz(40);
    EXPECT_EQ(Journal::Calls("Vibrator", "vibrate").size(), before + (buzzes ? 1 : 0)) << state;
  }
  KeyValueStore::DeleteKey(EngineDefine::BUZZ_STATE);
  CustomExtensions::DoBuzz(25);
  EXPECT_EQ(Journal::Calls("Vibrator", "vibrate").back(), Args{25}) << "on by default";
}

TEST_F(DeviceTest, TheClipboardsAndTheStoreReachThePlatform) {
  AndroidClipBoard phone;
  phone.SetText("level 12");
  EXPECT_EQ(Input::Clipboard(), "level 12");
  EXPECT_EQ(phone.GetText(), "level 12");
  EditorClipBoard editor;
  // The second argument must not reach the clipboard.
  editor.SetText("code 7", "ignored");
  EXPECT_EQ(ClipBoardPlugin::GetText(), "code 7");
  EXPECT_TRUE(Logged("Copied: code 7"));
  Step(60);
  EXPECT_FALSE(MarketUtil::StartMarket("com.example.other")) << "a desktop has no store";
  // The request is journaled with its address and package although StartMarket reports false.
  EXPECT_THAT(Journal::Calls("com.brindlecote.game.MarketUtil", "startMarket"),
              ElementsAre(Args{"market://details?id=com.example.other", "com.example.other"}));
}

}  // namespace
}  // namespace Tovane
