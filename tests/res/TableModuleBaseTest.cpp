/*
 * Follows a module that preloads tables through its first load and through a language change,
 * stepping frames until each has been read. The module is unfinished from its creation until its
 * tables are in, and again from the change event until the language texts have been read anew.
 */
#include "core/actor/AbstractModuleMgr.h"
#include "core/events/EngineEventID.h"
#include "core/events/EventSystem.h"
#include "res/language/TDLanguageTable.h"
#include "res/tables/AbstractTableModule.h"
#include "res/tables/TDConstTable.h"
#include "tests/support/PackageTest.h"

namespace Tovane {
namespace {

class ConstTableModule : public AbstractTableModule {
 public:
  int finished = 0;

 protected:
  void InitPreLoadTableMetaData() override { TableConfig::S().preLoadTableArray = {TDConstTable::metaData()}; }
  void OnTableLoadFinish() override { ++finished; }
};

using TableModuleBaseTest = PackageTest;

TEST_F(TableModuleBaseTest, TheModuleIsUnfinishedWhileItsTablesAndEachLanguageReloadAreRead) {
  int switched = 0;
  EventSystem::S().Register(EngineEventID::OnLanguageTableSwitchFinish, {kNoOwner, [&] { ++switched; }});
  auto& actor = Node::Create("Tables").Add<AbstractModuleMgr>();
  ConstTableModule& module = actor.AddCom<ConstTableModule>();
  EXPECT_FALSE(module.isTableLoadFinish());
  ASSERT_TRUE(StepUntil([&] { return module.isTableLoadFinish(); }));
  EXPECT_EQ(module.finished, 1);
  EXPECT_GT(TDConstTable::count(), 0);

  // The reload ends with the switch event and a log line. OnTableLoadFinish is not called a second
  // time, so the count stays at 1.
  EventSystem::S().Send(EngineEventID::OnLanguageChange);
  EXPECT_FALSE(module.isTableLoadFinish());
  ASSERT_TRUE(StepUntil([&] { return module.isTableLoadFinish(); }));
  EXPECT_EQ(switched, 1);
  EXPECT_TRUE(Logged("OnLanguageSwitchLoadFinish."));
  EXPECT_EQ(module.finished, 1);
  EXPECT_EQ(AbstractTableModule::FormatTableName("language", "de"), "language_de");
}

}  // namespace
}  // namespace Tovane
