/*
 * Unpacks archives made by a Python script and compares the result with what Archive reads from
 * them. UnZip() works over the following frames and reports through callbacks, which the fixture
 * collects in m_Heard as short words, while UnZipData() takes bytes and answers at once. The tests
 * cover digests, refused archives, nested ones, progress, reading a first entry and cancelling.
 */
#include <filesystem>
#include <thread>

#include "platform/assets/Archive.h"
#include "platform/base/Format.h"
#include "platform/storage/Files.h"
#include "res/download/ZipMgr.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

// The archives of tests/peers/zips.py, and a folder to unpack them into.
class ZipTest : public EngineTest {
 protected:
  ZipTest() {
    fs::create_directories(Scratch() / "zips");
    const std::string command = "python3 tests/peers/zips.py '" + (Scratch() / "zips").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  std::string Zip(const std::string& name) const { return Scratch() / "zips" / (name + ".zip"); }
  std::string Bytes(const std::string& name) const { return Files::Read(Zip(name)).value(); }
  // Two folders below the scratch folder, so that an entry climbing out by one would still land
  // where Written() finds it.
  std::string Out() const { return Scratch() / "out" / "inner"; }

  void UnZip(const std::string& name) {
    ZipMgr::S().UnZip(
        Zip(name), Out(), {kNoOwner, [this](const std::string&, const std::string&) { m_Heard.push_back("finish"); }},
        {kNoOwner, [this](const std::string&, const std::string&,
                          const std::string& error) { m_Heard.push_back("error " + error); }},
        {kNoOwner,
         [this](const std::string&, const std::string&, float percent) { m_Heard.push_back(Format("{0}", percent)); }});
  }

  // Every file below the scratch folder, but the archives.
  std::vector<std::string> Written() const {
    std::vector<std::string> files;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(Scratch())) {
      if (!file.is_directory() && file.path().parent_path() != Scratch() / "zips") {
        files.push_back(file.path().lexically_relative(Scratch()));
      }
    }
    // A directory is listed in no fixed order, so the names are sorted to make the result
    // comparable.
    std::ranges::sort(files);
    return files;
  }

  std::vector<std::string> m_Heard;
};

// The digest comes from the entries' names, sizes and checksums: the same content gives the same one however it is
// opened, and a folder, which may change under it, has none.
TEST_F(ZipTest, AnArchiveIsToldFromAnotherByItsDigest) {
  const auto digest = [&](const std::string& name) { return Archive::OpenZip(Zip(name))->Digest(); };
  EXPECT_EQ(digest("good"), Archive::OpenZipInMemory(Bytes("good"))->Digest());
  EXPECT_EQ(digest("good"), digest("good"));
  EXPECT_NE(digest("good"), digest("one"));
  EXPECT_NE(digest("good"), digest("empty"));
  EXPECT_NE(digest("absolute"), digest("climbing"));
  EXPECT_EQ(Archive::OpenFolder(Scratch() / "zips")->Digest(), std::nullopt);
}

TEST_F(ZipTest, AnArchiveThatWouldWriteOutsideItsFolderIsRefusedWhole) {
  fs::create_directories(Out());
  fs::create_directories(Scratch() / "elsewhere");
  // The link lies inside the target folder but leads out of it, so a path can look contained and
  // still write into elsewhere. That folder is below the scratch folder too, where Written() would
  // show the file.
  fs::create_directory_symlink(Scratch() / "elsewhere", fs::path(Out()) / "outside");
  for (const std::string name : {"absolute", "climbing", "backslash", "link", "through"}) {
    m_Heard.clear();
    UnZip(name);
    Step(2);
    // One message and no more: the refusal comes without progress or a finish. Written() is empty
    // only if no other entry of the archive was unpacked before the bad one was met.
    ASSERT_THAT(m_Heard, testing::SizeIs(1)) << name;
    EXPECT_TRUE(m_Heard[0].starts_with("error the entry")) << m_Heard[0];
    EXPECT_FALSE(ZipMgr::S().UnZipData(Bytes(name), Out())) << name;
    EXPECT_THAT(Written(), IsEmpty()) << name;
  }
  EXPECT_FALSE(fs::exists("/escaped.txt"));
}

// One stored whole is read where it lies, through the outer archive's file, while that one is read on another thread.
TEST_F(ZipTest, AnArchiveWithinAnotherReadsAsTheOneItHolds) {
  const std::shared_ptr<const Archive> nested = Archive::OpenZip(Zip("nested"));
  for (const auto& [entry, alone] : {std::pair{"stored.zip", "good"}, {"packed.zip", "one"}}) {
    const std::shared_ptr<const Archive> inner = Archive::OpenZipWithin(nested, entry);
    const std::shared_ptr<const Archive> original = Archive::OpenZip(Zip(alone));
    ASSERT_EQ(inner->Entries(), original->Entries()) << entry;
    // Declared last, the thread is joined first at the end of each round, before the archives it
    // runs beside are released.
    std::jthread outer([&] {
      for (int i = 0; i < 20; ++i) EXPECT_EQ(nested->Read("outer.txt")->size(), 10000u);
    });
    for (int i = 0; i < 20; ++i) {
      for (const std::string& name : original->Entries()) EXPECT_EQ(inner->Read(name), original->Read(name)) << name;
    }
  }
  // An entry that is not there gives null, but one that is there and is no zip throws.
  EXPECT_FALSE(Archive::OpenZipWithin(nested, "absent.zip"));
  EXPECT_THROW(Archive::OpenZipWithin(nested, "outer.txt"), DataError);
}

TEST_F(ZipTest, AGoodArchiveUnpacksByteExactWithProgressEndingAtOne) {
  for (const std::string name : {"good", "one"}) {
    m_Heard.clear();
    UnZip(name);
    Step(3);
    // Progress runs from 0 to 1, not to 100, and its last value is heard before the finish.
    EXPECT_THAT(m_Heard, ElementsAre("1", "finish")) << name;
    const std::shared_ptr<Archive> archive = Archive::OpenZip(Zip(name));
    for (const std::string& entry : archive->Entries()) {
      EXPECT_EQ(Files::Read(Out() + "/" + entry), archive->Read(entry)) << entry;
    }
  }
  EXPECT_TRUE(fs::is_directory(Out() + "/hollow"));

  // An archive without entries stays at 0, and ends.
  m_Heard.clear();
  UnZip("empty");
  Step(3);
  EXPECT_THAT(m_Heard, ElementsAre("0", "finish"));

  // Unpacked from memory, the same.
  fs::remove_all(Out());
  EXPECT_TRUE(ZipMgr::S().UnZipData(Bytes("good"), Out()));
  EXPECT_EQ(Files::Read(Out() + "/sub/b.txt"), Archive::OpenZip(Zip("good"))->Read("sub/b.txt"));
}

TEST_F(ZipTest, TheFirstEntryIsReadWholeOrNotAtAll) {
  EXPECT_EQ(ZipMgr::S().UnZipData(Bytes("good")), "first");
  // Failure is nullopt and not an empty string, which could also be the content of an empty first
  // entry.
  for (const std::string& bytes : {Bytes("empty"), Bytes("huge"), std::string("no zip"), std::string()}) {
    EXPECT_EQ(ZipMgr::S().UnZipData(bytes), std::nullopt);
  }
}

TEST_F(ZipTest, ACleanedUnpackingIsNeverHeardOf) {
  UnZip("one");
  // No frame has run since UnZip(), so no callback has been made yet; after Clean() the steps
  // below must bring none.
  ZipMgr::S().Clean();
  Step(3);
  EXPECT_THAT(m_Heard, IsEmpty());
}

}  // namespace
}  // namespace Tovane
