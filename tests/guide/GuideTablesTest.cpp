// The guide's tables and the grammar of their cells: items, arguments, references to common parameters, and the
// makers of the classes that cells name.
#include "guide/commands/FrameworkCommands.h"
#include "guide/config/GuideFactories.h"
#include "guide/tables/TDTestGuideConfigTable.h"
#include "guide/triggers/FrameworkTriggers.h"
#include "tests/guide/GuideTest.h"

namespace Brindlecote::Game {
namespace {

using namespace Tovane;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the rows, which is what the tests compare. The pointers must not be null.
std::vector<int> Ids(const std::vector<const TDGuideStep*>& rows) {
  std::vector<int> ids;
  for (const TDGuideStep* row : rows) ids.push_back(row->id);
  return ids;
}

class GuideTablesTest : public EngineTest {};

TEST_F(GuideTablesTest, StepsOfAGuideGoByTheirPlaceInTheFile) {
  // The first cell is the step's id and the second its guide. The ids are out of order on purpose,
  // and 101 comes twice, the second time under guide 2.
  TDGuideStepTable::Parse(StepRows({"103^1^^^^^0", "101^1^^^^^0", "201^2^^^^^1", "102^1^^^^^0", "101^2^^^^^0"}));
  EXPECT_TRUE(Logged("Parse Success TDGuideStep"));
  EXPECT_TRUE(Logged("Invaild,  TDGuideStepTable Id already exists 101"));
  EXPECT_EQ(TDGuideStepTable::count(), 4);
  EXPECT_THAT(Ids(TDGuideStepTable::GetDataAsGuideID(1)), ElementsAre(103, 101, 102));
  EXPECT_THAT(Ids(TDGuideStepTable::GetDataAsGuideID(2)), ElementsAre(201)) << "the later 101 is dropped";
  // First and last go by position in the file, so guide 1 begins with 103 although 101 is the
  // lowest id. The repeated 101 is dropped whole and does not turn up under guide 2 either.
  EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(1)->id, 103);
  EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(1)->id, 102);
  EXPECT_TRUE(TDGuideStepTable::GetData(201)->keyFrame);

  // A guide without steps gives an empty list and null rows, so callers have to test the pointer
  // before they use it.
  EXPECT_THAT(TDGuideStepTable::GetDataAsGuideID(3), IsEmpty());
  EXPECT_FALSE(TDGuideStepTable::GetGuideFirstStep(3));
  EXPECT_FALSE(TDGuideStepTable::GetGuideLastStep(3));
}

TEST_F(GuideTablesTest, EachTableTellsOfRepeatsAndMissingKeysInItsOwnWords) {
  // Both tables get one id twice with different cells, so the checks below can tell that the first
  // row was kept: EventTrigger and a mask of 0 belong to the later ones.
  TDGuideTable::Parse(GuideRows({"1^EmptyTrigger^^0^", "1^EventTrigger^^0^"}));
  TDTestGuideConfigTable::Parse(
      TableText("int^int^bool^float^string", "ID^LastID^IsMask^Scale^Tips", {"7^6^1^1.5^Tap here", "7^0^0^0^"}));
  EXPECT_EQ(TDGuideTable::GetData(1)->trigger, "EmptyTrigger");
  EXPECT_TRUE(TDTestGuideConfigTable::GetData(7)->isMask);
  EXPECT_TRUE(Logged("Parse Success TDTestGuideConfig"));
  EXPECT_TRUE(Logged("Invaild,  TDGuideTable Id already exists 1"));
  EXPECT_TRUE(Logged("Invaild,  TDTestGuideConfigTable Id already exists 7"));
  // Parsing has logged its own complaints, and the list of errors below must hold nothing but the
  // failed lookups.
  ClearLog();
  EXPECT_FALSE(TDGuideTable::GetData(9));
  EXPECT_FALSE(TDGuideStepTable::GetData(9));
  EXPECT_FALSE(TDTestGuideConfigTable::GetData(9));
  // ElementsAre demands exactly these two errors in this order. The third table's failed lookup
  // must therefore come as a warning, or the list would be one too long.
  EXPECT_THAT(LoggedErrors(), ElementsAre(testing::HasSubstr("Can't find key 9 in TDGuide"),
                                          testing::HasSubstr("Can't find key 9 in TDGuideStep")));
  EXPECT_THAT(LogLines(PlatformLog::Severity::Warning),
              testing::Contains(testing::HasSubstr("Can't find key 9 in TDTestGuideConfig")));
}

TEST_F(GuideTablesTest, AMissingColumnLeavesItsCellAbsentAndAnEmptyOneEmpty) {
  // This table has no columns for the common parameter or the required guide. The text then stays
  // without a value and the number falls back to 0, whereas a column with an empty cell gives an
  // empty text. The parser of arguments below treats those two cases differently.
  TDGuideTable::Parse(TableText("int^string", "Id^Trigger", {"1^EmptyTrigger"}));
  TDGuideStepTable::Parse(StepRows({"101^1^^^^0^0"}));
  EXPECT_FALSE(TDGuideTable::GetData(1)->commonParam.has_value());
  EXPECT_EQ(TDGuideTable::GetData(1)->requireGuideId, 0);
  EXPECT_EQ(TDGuideStepTable::GetData(101)->commonParam, "");
}

// What a command received from its cell, as texts: "<finder Panel:...>" for a finder and "-" for an empty argument.
class ArgumentProbe : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override {
    // The texts are gathered apart and assigned at the end, so that received holds an empty list
    // after a call without arguments and no value at all when SetParam was not called.
    std::vector<std::string> seen;
    for (const GuideArg& arg : pv.items) {
      if (const auto* text = std::get_if<std::string>(&arg)) {
        seen.push_back(*text);
      } else if (const auto* param = std::get_if<std::shared_ptr<IRuntimeParam>>(&arg)) {
        // A finder is written out with its panel and path so that a test can see how it was
        // parsed; a parameter of another class is marked only as such.
        const auto* finder = dynamic_cast<const UINodeFinder*>(param->get());
        seen.push_back(finder ? "<finder " + finder->ToString() + ">" : "<param>");
      } else {
        seen.emplace_back("-");
      }
    }
    received = seen;
  }
  std::optional<std::vector<std::string>> received;
};

class GuideSyntaxTest : public EngineTest {
 protected:
  // The probe is registered again for every test, since this runs each time the fixture is built.
  // A repeated registration only warns and keeps the first maker.
  GuideSyntaxTest() {
    GuideMgr::S();
    GuideMgr::RegisterGuideCommand<ArgumentProbe>();
  }

  // What each command of the cell received; nothing for one whose SetParam was not called.
  static std::vector<std::optional<std::vector<std::string>>> Parse(const std::string& cell,
                                                                    const std::optional<std::string>& common) {
    std::vector<std::optional<std::vector<std::string>>> received;
    for (const auto& command : GuideConfig::ParseCommands(cell, common)) {
      // A command that is no probe also counts as having received nothing. Names without a maker
      // leave no entry here, because ParseCommands skips them.
      const auto* probe = dynamic_cast<const ArgumentProbe*>(command.get());
      received.push_back(probe ? probe->received : std::nullopt);
    }
    return received;
  }
};

TEST_F(GuideSyntaxTest, ArgumentsComeFromTheItemAndTheRowsCommonParameters) {
  using Texts = std::vector<std::string>;
  // Without a common column "#0" is ordinary text and is passed on unchanged. Once the row has
  // one, "#0" means the first item of that column.
  const std::optional<std::string> none;
  // Items are split at ";", the name from its arguments at ":", and arguments at ",". A second ":"
  // cuts off what follows, spaces are kept, and empty arguments hold their place. In the common
  // cell ";X" item 0 is empty and item 1 is X, so "#1,#0,x" gives X, an empty text and x.
  // References inside the common cell itself are not resolved: the finder given "#1" ends with an
  // empty panel and path.
  const struct {
    const char* cell;
    std::optional<std::string> common;
    std::vector<std::optional<Texts>> received;
  } cases[] = {
      {"ArgumentProbe:1.5:ignored", none, {Texts{"1.5"}}},
      {"ArgumentProbe:", none, {Texts{}}},
      {"ArgumentProbe", none, {std::nullopt}},
      {"ArgumentProbe:a, b,,c", none, {Texts{"a", " b", "", "c"}}},
      {"ArgumentProbe:#0;;ArgumentProbe:#1", none, {Texts{"#0"}, Texts{"#1"}}},
      {"ArgumentProbe:#1,#0,x", ";X", {Texts{"X", "", "x"}}},
      {"ArgumentProbe:#0,false",
       "UINodeFinder:LevelPanel,Frame/BtnClose;0.5",
       {Texts{"<finder Panel:LevelPanel,UI:Frame/BtnClose>", "false"}}},
      {"ArgumentProbe:#0", "UINodeFinder:#1;SettingPanel", {Texts{"<finder Panel:,UI:>"}}},
      {"ArgumentProbe:#2,#-1,#x,#", "a;b", {Texts{"-", "-", "-", "-"}}},
  };
  // With two common items, 0 and 1 are the valid references. So "#2", "#-1", "#x" and a bare "#"
  // each become an empty argument, and the command still receives all four places.
  for (const auto& [cell, common, received] : cases) {
    EXPECT_EQ(Parse(cell, common), received) << cell << " with " << common.value_or("no column");
  }
  EXPECT_TRUE(Logged("Invalid Param For Process:#2,#-1,#x,#"));
}

TEST_F(GuideSyntaxTest, NamesWithoutAMakerAreToldAndSkipped) {
  // Neither the unknown command nor the unknown common parameter stops the rest of the cell: the
  // probe after them still gets its argument.
  EXPECT_THAT(Parse("Nothing;ArgumentProbe:a", "Nowhere:x"), ElementsAre(std::vector<std::string>{"a"}));
  EXPECT_TRUE(Logged("Create Command Failed:Nothing"));
  EXPECT_TRUE(Logged("Create RuntimeParam Failed:Nowhere"));
  EXPECT_TRUE(Parse("", "x").empty());

  // The blank item is passed over silently and the unknown one is reported. The two equal triggers
  // both stay, so repeats are not merged.
  EXPECT_THAT(GuideConfig::ParseTriggers("EmptyTrigger;;EmptyTrigger;Never", "Nowhere:x"), testing::SizeIs(2));
  EXPECT_TRUE(Logged("Create Trigger Failed:Never"));
  EXPECT_TRUE(Logged("Create Runtime Param Failed:Nowhere"));
  EXPECT_THAT(GuideConfig::ParseTriggers("Never", std::nullopt), IsEmpty());
}

TEST_F(GuideSyntaxTest, AClassRegisteredTwiceKeepsItsFirstMaker) {
  // Building the fixture has already registered the probe and may have logged about it, so the log
  // is emptied before exactly two warnings are expected.
  ClearLog();
  GuideMgr::RegisterGuideCommand<ArgumentProbe>();
  GuideCommandFactory::S().RegisterCreator("DelayCommand", [] { return std::make_unique<ArgumentProbe>(); });
  EXPECT_THAT(LogLines(PlatformLog::Severity::Warning),
              ElementsAre(testing::HasSubstr("Already Add Creator for :ArgumentProbe"),
                          testing::HasSubstr("Already Add Creator for :DelayCommand")));
  // The later maker would have produced a probe, so the cast succeeds only if the first maker is
  // still in place.
  EXPECT_TRUE(dynamic_cast<DelayCommand*>(GuideCommandFactory::S().Create("DelayCommand").get()));
  EXPECT_FALSE(GuideCommandFactory::S().Create("delaycommand")) << "names are exact";
  const auto first = RuntimeParamFactory::S().Create("UINodeFinder"),
             second = RuntimeParamFactory::S().Create("UINodeFinder");
  EXPECT_NE(first, second) << "every parse makes its own";
}

}  // namespace
}  // namespace Brindlecote::Game
