/*
 * Writes small source trees into the scratch folder, gathers them and tests three things: the
 * place and wording of the faults that Check finds, the clashes of names that Gather itself
 * refuses, and the layout of the finished package. The package is opened again in memory, so the
 * test reads what was really packed.
 */
#include "platform/assets/Archive.h"
#include "tests/support/EngineTest.h"
#include "tools/pack/Check.h"
#include "tools/pack/Package.h"

namespace Tovane::Pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PackTest : public EngineTest {
 protected:
  Sources Gather(const std::map<std::string, std::string>& files) {
    // Cases in a loop share the scratch folder, so files left from the last one would be gathered
    // again.
    std::filesystem::remove_all(Scratch() / "data");
    for (const auto& [name, text] : files) WriteScratchFile("data/" + name, text);
    return Sources::Gather({Scratch() / "data"});
  }
};

TEST_F(PackTest, AMistakeIsNamedWithItsFileAndLine) {
  const std::string head = "a\tb\nstring\tint\nId\tCost\n";
  for (const auto& [file, text, fault] : {
           std::tuple<std::string, std::string, std::string>{"tables/T.txt", "a\nint\n", ":3: expected three"},
           {"tables/T.txt", "a\nnumber\nId\n", ":2: \"number\" is no type"},
           {"tables/T.txt", head + "x\t1\ny\n", ":5: 1 cells instead of 2"},
           {"tables/T.txt", head + "x\t1\nx\t2\n", ":5: the key \"x\" is repeated"},
           {"tables/T.txt", head + "x\t1.5\n", ":4: \"1.5\" does not fit Cost"},
           {"resources/A.tpl", "A\n  B : UI/Base\n  C : UI/Absent\n", ":3: no template \"UI/Absent\""},
           {"resources/A.tpl", "A\n  B : a\n", ":2: A.tpl is built from itself"},
           {"bundles/b/A.tpl", "A\n    B\n  C\n", ":3: the indentation"},
           {"resources/Config/C.json", "{", ":1: malformed JSON"},
       }) {
    const Sources sources = Gather({{file, text}, {"resources/UI/Base.tpl", "Base\n  +KnownOnlyToTheGame\n"}});
    // ElementsAre asks for exactly one fault, so the behaviour in UI/Base.tpl must not raise
    // another.
    EXPECT_THAT(Check(sources), ElementsAre(HasSubstr(file + fault)));
  }
}

TEST_F(PackTest, TwoFilesMayNotAnswerToOneName) {
  // The names differ in case and extension, or sit in different bundles, and still clash.
  EXPECT_THROW(Gather({{"resources/Coin.svg", ""}, {"resources/coin.tpl", ""}}), DataError);
  EXPECT_THROW(Gather({{"bundles/a/Coin.wav", ""}, {"bundles/b/coin.wav", ""}}), DataError);
}

TEST_F(PackTest, ThePackageHoldsResourcesTablesAndBundles) {
  const Sources sources =
      Gather({{"resources/UI/A.svg", "a"}, {"resources/.swap", ""}, {"tables/T.txt", "t"}, {"bundles/b/C.wav", "c"}});
  const auto package = Archive::OpenZipInMemory(BuildPackage(sources, 1));
  EXPECT_THAT(package->Entries(), ElementsAre("resources/UI/A.svg", "assets/config/T.txt", "assets/Assets/base/b",
                                              "assets/Assets/base/asset_bindle_config.bin"));
  // A bundle is an archive of its own inside the package.
  EXPECT_EQ(Archive::OpenZipInMemory(*package->Read("assets/Assets/base/b"))->Read("C.wav"), "c");
}

}  // namespace
}  // namespace Tovane::Pack
