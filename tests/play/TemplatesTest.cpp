// Every template that ships, whether or not another test happens to open it.
#include "platform/animation/Animator.h"
#include "platform/scene/Template.h"
#include "res/language/AutoTranslation.h"
#include "res/language/TDLanguageTable.h"
#include "tests/support/GameTest.h"
#include "ui/game/UIDataModule.h"
#include "ui/panels/AbstractPanel.h"
#include "ui/panels/UIDataTable.h"

namespace Brindlecote::Game {
namespace {

// The game is launched first because the checks need its resources and its loaded language table.
class TemplatesTest : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Do("wait 1");
  }

  // Throws at an unknown class or field, an unbound reference or a missing picture.
  static void Check(AssetStore& store, const std::string& name) {
    Node& shelf = Node::Create("Shelf");
    // Switched off before the copy is made, so that the copy is built and bound under an inactive
    // parent and does not come to life in the running game.
    shelf.SetActive(false);
    Node& copy = store.Require<Template>(name)->Instantiate(&shelf);

    for (const AutoTranslation* label : copy.GetAllInChildren<AutoTranslation>(true)) {
      // An empty key is allowed; a key that is set must have a row in the language table.
      EXPECT_TRUE(label->sKey().empty() || TDLanguageTable::TryGet(label->sKey())) << "no text " << label->sKey();
    }
    for (Animator* animator : copy.GetAllInChildren<Animator>(true)) {
      const ValueMap settings = FieldsOf(*animator).Write();
      // Plays each animation the animator lists, since a missing animation or bone shows only when
      // it is played.
      for (const Value& animation : settings["m_Play"].AsList()) animator->Play(animation.ToString());
    }
    shelf.Destroy();
  }
};

TEST_F(TemplatesTest, EachBuildsAndNamesOnlyTextsAnimationsAndBonesThatExist) {
  AssetStore bundled;
  bundled.Mount(Archive::OpenFolder("data/bundles"));
  // The same checks run over the game's own resources and over the bundles, which are mounted here
  // from their folder.
  for (AssetStore* store : {&Resources(), &bundled}) {
    const std::vector<std::string> names = store->Names("", ".tpl");
    // Without this, a wrong folder would give no names and the loop would pass without checking
    // anything.
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      // Cleared for each template, so that an error is put down to the one that caused it.
      ClearLog();
      EXPECT_NO_THROW(Check(*store, name));
      EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
    }
  }
  for (const std::string& name : Resources().Names("", ".anim")) EXPECT_NO_THROW(Resources().Require(name));
}

TEST_F(TemplatesTest, TheRegistryLeadsToTemplatesThatCarryTheirScreens) {
  // Samples of id, path and cache count, some by constant and some by bare number. MaskPanel has a
  // path without the folder.
  const std::tuple<IntKey, std::string, int> rows[] = {
      {UIID::LogoPanel, "Resources/UI/Panels/LogoPanel/LogoPanel", 0},
      {UIID::LobbyPanel, "Resources/UI/Panels/GamePanel/LobbyPanel/LobbyPanel", 1},
      {UIID::LanPanel, "Resources/UI/Panels/GamePanel/Lanpanel/Lanpanel", 0},
      {33, "Resources/UI/Panels/GamePanel/GetGuidePanel/GetGuidePanel", 0},
      {100008, "MaskPanel", 1}};
  for (const auto& [id, path, cacheCount] : rows) {
    ASSERT_TRUE(UIDataTable::Get(id)) << path;
    EXPECT_EQ(UIDataTable::Get(id)->fullPath(), path);
    EXPECT_EQ(UIDataTable::Get(id)->cacheCount(), cacheCount) << path;
  }
  // Ids without a row give null, not an exception.
  for (const int id : {2, 32, 100010}) EXPECT_EQ(UIDataTable::Get(id), nullptr) << id;
  EXPECT_EQ(UIDataTable::PanelName2UIID("Lanpanel"), 11);

  for (const std::string& name : Resources().Names("UI/Panels", ".tpl")) {
    // Works back from the files to the registry: the short name made from the path must find a row
    // whose full path is that same file.
    const UIData* row = UIDataTable::Get(UIData::GenerateShortName(name));
    if (!row) continue;  // A part of a screen.
    EXPECT_EQ("Resources/" + name, row->fullPath());
    const Node& top = Resources().Require<Template>(name)->Root();
    // The top node has to carry the registry's short name and a panel class.
    EXPECT_EQ(top.Name(), row->shortName());
    EXPECT_TRUE(top.Get<AbstractPanel>()) << name;
  }
}

}  // namespace
}  // namespace Brindlecote::Game
