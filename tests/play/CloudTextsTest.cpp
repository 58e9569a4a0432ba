/*
 * Changes one text in a copy of the German table, puts the copy where the level service looks for
 * cloud texts and checks that the game shows the changed text only with the cloud switch on.
 */
#include <fstream>
#include <sstream>

#include "platform/base/Format.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Shortcuts.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using CloudTextsTest = GameTest;

// The game's own level service serves the cloud texts from its folder, as an outside one would.
TEST_F(CloudTextsTest, ALanguageFromTheCloudReplacesTheShippedOneWhenSwitchedOn) {
  std::ifstream shipped("data/tables/language_de.txt");
  std::stringstream german;
  german << shipped.rdbuf();
  const std::string table = german.str();
  // The line break before the key and the tab after it make sure that only the row with exactly
  // this key matches.
  const size_t line = table.find("\nEditor_make\t");
  ASSERT_NE(line, std::string::npos);
  const size_t end = table.find('\n', line + 1);
  WriteScratchFile("level-service/cloud/lan/language_de.txt",
                   table.substr(0, line) + "\nEditor_make\tBauen!" + table.substr(end));

  // The changed file is there in both runs, so the switch alone makes the difference.
  for (const bool cloud : {false, true}) {
    Launch(Format(R"({{"device": {{"language": "German"}}, "AppConfig": {{"m_IsCloudLanguage": {0}}}}})",
                  cloud ? "true" : "false"));
    Drive::LeaveEverything();
    UIMgr::S().OpenPanel(UIID::EditorLobbyPanel);
    Do("wait 1");
    EXPECT_EQ(TextOf("EditorLobbyPanel/BtnMake/Label"), cloud ? "Bauen!" : "Erstellen");
  }
}

}  // namespace
}  // namespace Brindlecote::Game
