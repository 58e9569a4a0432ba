/*
 * Launches the game with table files, a manifest and a save that the test has written into the
 * scratch folder beforehand. One test switches the language twice without a pause, the other
 * checks that garbled files are reported and survived.
 */
#include "core/events/EventSystem.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Text.h"
#include "puzzle/EventID.h"
#include "puzzle/GameMgr.h"
#include "res/game/ConstType.h"
#include "res/game/TableModule.h"
#include "res/language/I18Mgr.h"
#include "res/tables/TDConstTable.h"
#include "tests/support/GameTest.h"

namespace Brindlecote::Game {
namespace {

class GameTablesTest : public GameTest {
 protected:
  // The launch is over only when its last node has logged its end; before that the tables may not
  // be loaded.
  bool LaunchToTheEnd() {
    Launch();
    return StepUntil([&] { return Logged("OnAllExecuteNodeEnd"); });
  }
};

TEST_F(GameTablesTest, QuickSwitchesOfLanguageEndInTheLastOne) {
  for (const auto& [prefix, word] : {std::pair{"fr", "Bonjour"}, {"de", "Hallo"}}) {
    // The first three lines are the table's head, so the greeting is the only row of data.
    WriteScratchFile(Format("Res/config/language_{0}.txt", prefix), Format("a\tb\na\tb\na\tb\nGreeting\t{0}\n", word));
  }
  ASSERT_TRUE(LaunchToTheEnd());
  EXPECT_EQ(TDConstTable::QueryString(ConstType::SOUND_MAINBGM), "BGM");
  const Text& label = Build("Label\n  +Text\n  +AutoTranslation key=Greeting").Require<Text>();
  std::vector<std::string> shown;
  EventSystem::S().Register(EventID::OnLanguageTableSwitchFinish, {&label, [&] { shown.push_back(label.GetText()); }});

  I18Mgr::S().SwitchLanguage(SystemLanguage::French);
  // Asked for before any step, so the French load is still under way. Both switches finish in
  // turn, and the label must already show the new word when each event arrives.
  I18Mgr::S().SwitchLanguage(SystemLanguage::German);
  ASSERT_TRUE(StepUntil([] { return GameMgr::S().GetCom<TableModule>()->isTableLoadFinish(); }));
  EXPECT_THAT(shown, testing::ElementsAre("Bonjour", "Hallo"));
}

TEST_F(GameTablesTest, TheLaunchSurvivesAGarbledTableManifestAndSave) {
  const std::string junk = "\xff\t{\t}\n\n\x01\n\n";
  for (const char* file : {"Res/config/SkinInfo.txt", "Res/asset_bindle_config.bin", "cache/933892383"}) {
    WriteScratchFile(file, junk);
  }
  ASSERT_TRUE(LaunchToTheEnd());
  Wait(2);
  Quit();
  for (const char* error :
       {"Parse table error TDSkinInfo", "Failed Deserialize AssetDataTable:", "The save could not be read"}) {
    EXPECT_TRUE(Logged(error)) << error;
  }
  // The unreadable save is moved aside byte for byte, and a new one then takes its old place.
  EXPECT_EQ(Files::Read(Scratch() / "cache/933892383.unreadable-1"), junk);
  EXPECT_TRUE(Files::Exists(Scratch() / "cache/933892383"));
}

}  // namespace
}  // namespace Brindlecote::Game
