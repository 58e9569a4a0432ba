// The panel that points to the official build, which only a test scene opens: it registers the panel's row itself.
#include "ads/OfficialVersionAdPanel.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/storage/Journal.h"
#include "sdk/SDKUI.h"
#include "tests/support/GameTest.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

class OfficialVersionAdPanelTest : public GameTest {
 protected:
  // The panel's row must be added after the launch and before OpenPanel, which finds the panel by
  // its id. The wait at the end lets it open before a test looks at it.
  void OpenScene() {
    Launch();
    Wait(3);
    UIDataTable::AddPanelData(SDKUI::OfficialVersionAdPanel, PanelClass::Of<OfficialVersionAdPanel>(),
                              "SDK/OfficialVersionAdPanel/OfficialVersionAdPanel");
    UIMgr::S().OpenPanel(SDKUI::OfficialVersionAdPanel);
    Wait(1);
  }

  // Takes a state already read, so each check after a change needs a fresh call of State().
  static std::vector<std::string> Panels(const Value& state) {
    std::vector<std::string> names;
    for (const Value& name : state["panels"].AsList()) names.push_back(name.ToString());
    return names;
  }
};

TEST_F(OfficialVersionAdPanelTest, OpensWithItsMaskAndEachDownloadOpensTheOfficialStorePage) {
  OpenScene();
  EXPECT_THAT(Panels(State()), Contains("OfficialVersionAdPanel"));
  EXPECT_THAT(Panels(State()), Contains("MaskPanel"));
  EXPECT_THAT(Reports("OpenOfficialAdPanel"), SizeIs(1));
  // The label is the same application id that the store link carries.
  EXPECT_EQ(Reports("OpenOfficialAdPanel").at(0)["label"], "com.brindlecote.game");
  EXPECT_TRUE(Shows("The official game"));
  EXPECT_TRUE(Shows("Download"));

  // Two taps give two reports and two links, so the first tap must neither close the panel nor
  // switch off its button.
  Do({"tap OfficialVersionAdPanel/DownloadButton", "tap OfficialVersionAdPanel/DownloadButton"});
  EXPECT_THAT(Reports("DownloadOfficial"), SizeIs(2));
  // The inner lists are the arguments of one OpenURL call each.
  EXPECT_THAT(Journal::Calls("Application", "OpenURL"),
              ElementsAre(ElementsAre("market://details?id=com.brindlecote.game"),
                          ElementsAre("market://details?id=com.brindlecote.game")));

  Do({"tap OfficialVersionAdPanel/CloseButton", "wait 1"});
  EXPECT_THAT(Panels(State()), Not(Contains("OfficialVersionAdPanel")));
  EXPECT_THAT(Panels(State()), Not(Contains("MaskPanel")));

  // The row stays registered after closing, so the panel opens again without another AddPanelData.
  UIMgr::S().OpenPanel(SDKUI::OfficialVersionAdPanel);
  Wait(1);
  EXPECT_THAT(Reports("OpenOfficialAdPanel"), SizeIs(2)) << "one event an opening";
}

TEST_F(OfficialVersionAdPanelTest, SpeaksEveryLanguage) {
  using enum SystemLanguage;
  for (const SystemLanguage language : {English, Arabic, German, Spanish, French, Indonesian, Italian, Japanese, Korean,
                                        Portuguese, Russian, Thai, Turkish, ChineseTraditional, Vietnamese}) {
    // The language is read from the device settings as a number, so each one needs its own launch;
    // the row is then added again for that run.
    Launch(Format(R"({{"device": {{"language": {0}}}}})", static_cast<int>(language)));
    Wait(3);
    UIDataTable::AddPanelData(SDKUI::OfficialVersionAdPanel, PanelClass::Of<OfficialVersionAdPanel>(),
                              "SDK/OfficialVersionAdPanel/OfficialVersionAdPanel");
    UIMgr::S().OpenPanel(SDKUI::OfficialVersionAdPanel);
    Wait(1);
    const Value shown = Do("texts");
    int texts = 0;
    for (const Value& text : shown["texts"].AsList()) {
      // Other texts on the screen belong to other panels and aren't judged here.
      if (!text["name"].ToString().starts_with("OfficialVersionAdPanel/")) continue;
      ++texts;
      EXPECT_FALSE(text["overflows"].As<bool>()) << EnumName(language) << " " << text["name"].ToString();
      EXPECT_EQ(text["missingGlyphs"].As<int>(), 0) << EnumName(language) << " " << text["name"].ToString();
      // A text that still begins with this prefix is a key for which no translation was found.
      EXPECT_THAT(text["text"].ToString(), Not(testing::StartsWith("OfficialAd_"))) << EnumName(language);
    }
    // Without this count the loop would pass with no texts at all, for example if the panel hadn't
    // opened.
    EXPECT_EQ(texts, 3) << EnumName(language);
  }
}

}  // namespace
}  // namespace Brindlecote::Game
