/*
 * Works the settings panel and the language list that opens from it, checking for each change both
 * its live effect and what is stored. Switches act on the tap itself, whereas the name and the
 * language wait until their panel closes, so the tests look before and after closing. Where a
 * choice has to outlast the run, the game is launched again and the value read once more. The way
 * out is tried from a level and from the frog pond, which lead to different places.
 */
#include "frog/GameFrogLevelMgr.h"
#include "platform/storage/Journal.h"
#include "platform/storage/KeyValueStore.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/audio/AudioMgr.h"
#include "res/language/I18Mgr.h"
#include "tests/support/SnakeTest.h"
#include "tools/drive/Shortcuts.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class SettingsTest : public SnakeTest {
 protected:
  // From the level's control panel, which shows the way out.
  void OpenSettings() {
    // A test with settings of its own launches first, and this keeps that run instead of replacing
    // it.
    if (!IsLaunched()) Launch();
    Do({"level 1", "tap GameAdventurePanel/BtnSet", "wait 1"});
  }

  std::vector<Value> Panels() { return State()["panels"].AsList(); }
  // The button is a path below Frame: Switches/BtnSound is looked up as
  // Frame/Switches/BtnSound/On.
  static bool IsOn(std::string_view button) {
    return UIMgr::S().FindPanel(UIID::SettingPanel)->GetNode().Find(Format("Frame/{0}/On", button))->IsActive();
  }
};

TEST_F(SettingsTest, EachSwitchFlipsWhatItStandsForAndIsStored) {
  OpenSettings();
  // Each row holds the button's path, a function that reads the live state anew at every call, and
  // the key it is stored under.
  const std::tuple<std::string, std::function<bool()>, std::string> rows[] = {
      {"Switches/BtnSound", [] { return AudioMgr::S().isSoundEnable(); }, "sound_state_key_1087"},
      {"Switches/BtnMusic", [] { return AudioMgr::S().isMusicEnable(); }, "music_state_key_1088"},
      {"Switches/BtnBuzz", [] { return Player().isBuzzEnable; }, "BuzzState"}};
  for (const auto& [button, isOn, key] : rows) {
    // Taps go by the bare name, while IsOn needs the path, so Switches/BtnSound becomes BtnSound.
    // Without a slash the whole text would remain, because npos + 1 wraps to 0.
    const std::string name = button.substr(button.find('/') + 1);
    EXPECT_TRUE(isOn()) << name;
    EXPECT_TRUE(IsOn(button)) << name;
    Do("tap SettingPanel/" + name);
    EXPECT_FALSE(isOn()) << name;
    EXPECT_FALSE(IsOn(button)) << name;
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(KeyValueStore::GetInt(key, -1), 0) << name;
    Do("tap SettingPanel/" + name);
    EXPECT_TRUE(isOn()) << name;
    EXPECT_EQ(KeyValueStore::GetInt(key, -1), 1) << name;
  }
  // The loop leaves every switch on, so the buzz is turned off once more to have a value that a
  // new run could not simply get by default.
  Do({"tap SettingPanel/BtnBuzz", "tap SettingPanel/BtnClose", "wait 1"});
  Launch();
  Do("wait 2");
  EXPECT_EQ(State()["record"]["isBuzzEnable"], false);
}

TEST_F(SettingsTest, TheNameIsStoredWithoutBlanksWhenTheSettingsClose) {
  OpenSettings();
  // The field receives two blanks before the name and two after it. These are dropped, while the
  // blank inside the name stays.
  Do({"tap SettingPanel/InputName", "type   Anna Lee  "});
  // Typing alone does not touch the record, which has no name until the panel closes.
  EXPECT_EQ(State()["record"]["userName"], Value());
  Do({"tap SettingPanel/BtnClose", "wait 1"});
  EXPECT_EQ(State()["record"]["userName"], "Anna Lee");

  Do({"tap GameAdventurePanel/BtnSet", "wait 1"});
  EXPECT_EQ(TextOf("SettingPanel/InputName"), "Anna Lee");
  // The backspace removes the last letter and the empty text adds nothing, so Anna Lee becomes
  // Anna Le.
  Do({"tap SettingPanel/InputName", "key backspace", "type ", "tap SettingPanel/BtnClose", "wait 1"});
  EXPECT_EQ(State()["record"]["userName"], "Anna Le");
}

TEST_F(SettingsTest, TheWayOutLeadsBackToTheLevelSelectAndIsNotOfferedAtHome) {
  OpenSettings();
  Player().AddGameAdventureUnLockNum(3);
  EXPECT_THAT(Buttons(), Contains("SettingPanel/BtnBack"));
  // The loading panel is up for a short time, so the look at it comes after 0.2 seconds and the
  // final list after 2 more.
  Do({"tap SettingPanel/BtnBack", "wait 0.2"});
  EXPECT_THAT(Panels(), Contains("LoadingPanel"));
  Do("wait 2");
  EXPECT_THAT(Panels(), ElementsAre("GameAdventurePanel", "LevelPanel"));

  Drive::LeaveEverything();
  UIMgr::S().OpenPanel(UIID::LobbyPanel);
  Do({"wait 1", "tap LobbyPanel/BtnSet", "wait 1"});
  EXPECT_THAT(Buttons(), Not(Contains("SettingPanel/BtnBack")));
}

TEST_F(SettingsTest, TheWayOutOfTheFrogPondLeadsHome) {
  Launch();
  Do({"frog 1", "tap FrogGameLevelPanel/BtnSet", "wait 1", "tap SettingPanel/BtnBack", "wait 0.2"});
  // The pond is already gone at this point, before the wait that ends in the lobby.
  EXPECT_EQ(GameFrogLevelMgr::Current(), nullptr);
  Do("wait 1.5");
  EXPECT_THAT(Panels(), ElementsAre("LobbyPanel", "TopBasePanel"));
}

TEST_F(SettingsTest, ThePrivacyPolicyOpensInTheBrowser) {
  OpenSettings();
  Do("tap SettingPanel/BtnPrivacyPolicy");
  // The call is read from the journal, which must hold exactly one with this address as its sole
  // argument.
  EXPECT_THAT(Journal::Calls("Application", "OpenURL"), ElementsAre(Args{"https://brindlecote.example/privacy"}));
}

// Rows only mark a choice; closing the list switches, once, and the choice outlasts the run.
TEST_F(SettingsTest, TheLanguageChosenInTheListIsSwitchedToWhenItCloses) {
  OpenSettings();
  Do({"tap SettingPanel/BtnLan", "wait 1"});
  EXPECT_TRUE(UIMgr::S().FindPanel(UIID::LanPanel)->GetNode().Find("Frame/TransLayout/LanEnglish/On")->IsActive());
  // The last row tapped is the language already in use, so closing the list has nothing to switch
  // and must not write the key.
  Do({"tap Lanpanel/LanJapanese", "tap Lanpanel/LanEnglish", "tap Lanpanel/BtnClose", "wait 1"});
  EXPECT_FALSE(KeyValueStore::HasKey(I18Mgr::LAN_KEY));

  // Two rows are tapped with the list still open. The game must stay English until it closes and
  // then take the later choice, German, stored as 15.
  Do({"tap SettingPanel/BtnLan", "wait 1", "tap Lanpanel/LanJapanese", "tap Lanpanel/LanGerman"});
  EXPECT_EQ(I18Mgr::S().language(), SystemLanguage::English);
  EXPECT_EQ(TextOf("SettingPanel/Title"), "Settings");
  Do({"tap Lanpanel/BtnClose", "wait 1"});
  EXPECT_EQ(I18Mgr::S().language(), SystemLanguage::German);
  EXPECT_EQ(KeyValueStore::GetInt(I18Mgr::LAN_KEY), 15);
  EXPECT_EQ(TextOf("SettingPanel/Title"), "Einstellungen") << "the open settings speak German at once";
  Do({"tap SettingPanel/BtnLan", "wait 1"});
  EXPECT_EQ(TextOf("Lanpanel/Title"), "Sprache") << "and so does the list, opened again";
  Do({"tap Lanpanel/BtnClose", "wait 1"});

  // The new run has to find the language in the store, since nothing is chosen in it.
  Launch();
  Do({"level 1", "tap GameAdventurePanel/BtnSet", "wait 1"});
  EXPECT_EQ(I18Mgr::S().langugePrefix(), "de");
  EXPECT_EQ(TextOf("SettingPanel/Title"), "Einstellungen");
}

TEST_F(SettingsTest, NoRowIsMarkedWhileTheDevicesLanguageIsNoneOfTheGames) {
  // Launched here with a device language that has no row. OpenSettings then finds the game running
  // and leaves this setting in place.
  Launch(R"({"device": {"language": 9}})");
  OpenSettings();
  Do({"tap SettingPanel/BtnLan", "wait 1"});
  const Node& rows = *UIMgr::S().FindPanel(UIID::LanPanel)->GetNode().Find("Frame/TransLayout");
  // The count comes first, because the loop below would pass without checking anything if there
  // were no rows.
  EXPECT_EQ(rows.ChildCount(), 15);
  for (const Node* row : rows.Children()) EXPECT_FALSE(row->Find("On")->ActiveSelf()) << row->Name();
  Do({"tap Lanpanel/BtnClose", "wait 1"});
  // Closing without a choice must not store a language on the player's behalf.
  EXPECT_FALSE(KeyValueStore::HasKey(I18Mgr::LAN_KEY));
}

}  // namespace
}  // namespace Brindlecote::Game
