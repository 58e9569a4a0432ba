/*
 * Checks a cache that keeps drawn bitmaps in files, so that a later start of the program can read
 * a picture instead of drawing it. Each Show plays one start: it opens the scratch folder, then
 * fetches the sky through the cache with a callback that draws it if needed. The callback counts
 * its runs in m_Drawn, which tells a picture that was read from one that was drawn. The last test
 * sends a real sprite down the same path.
 */
#include "platform/render/RasterFiles.h"

#include <sys/stat.h>

#include <fstream>

#include "platform/render/Sprite.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

namespace fs = std::filesystem;

constexpr Rect kWhole{0, 0, 1, 1};
constexpr int kHeight = 30;
constexpr char kSky[] = "Textures/Sky";

// One white pixel away from the middle, so that a mirrored or shifted picture would not compare
// equal.
Bitmap Sky(int width) {
  Bitmap sky(width, kHeight, {90, 160, 230});
  sky.Set(3, 4, {255, 255, 255});
  return sky;
}

class RasterFilesTest : public EngineTest {
 protected:
  RasterFilesTest() { RasterFiles::Keep(kSky); }

  struct Start {
    uint64_t package = 1, picture = 2;
    int width = 40;
  };

  // One start that shows the sky: it opens the folder, which waits for what the start before it wrote.
  Bitmap Show(Start start) {
    RasterFiles::Open(Folder(), start.package);
    return RasterFiles::Through(kSky, start.picture, kWhole, start.width, kHeight, [this, start] {
      ++m_Drawn;
      return Sky(start.width);
    })();
  }
  Bitmap Show() { return Show({}); }

  std::string Folder() const { return Scratch() / "pixels"; }
  std::string File() const { return RasterFiles::FileOf(kSky); }

  int m_Drawn = 0;
};

TEST_F(RasterFilesTest, AKeptPictureIsDrawnByTheFirstStartOnlyAndItsFileIsTheOwnersAlone) {
  EXPECT_EQ(Show(), Sky(40));
  EXPECT_EQ(Show(), Sky(40));
  EXPECT_EQ(Show(), Sky(40));
  EXPECT_EQ(m_Drawn, 1);
  struct stat status {};
  ASSERT_EQ(stat(File().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600);
}

// Whatever is wrong with the file, the picture is drawn as if there were none, and the next start reads what replaced
// it.
TEST_F(RasterFilesTest, AFileThatDoesNotHoldExactlyThePictureIsDrawnAgainAndReplaced) {
  // A negative offset counts from the end of the file. Opening for reading and writing keeps the
  // other bytes, where writing alone would truncate the file.
  const auto spoil = [this](std::streamoff at) {
    std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(at, at < 0 ? std::ios::end : std::ios::beg);
    file.put('\x5a');
  };
  // The third column is the start that follows the harm. Where the harm does nothing, that start
  // asks for something else, such as a width of 41 while the file holds 40. The pipe has no
  // writer, so a plain blocking open for reading would hang the test.
  for (const auto& [fault, harm, next] : std::vector<std::tuple<std::string, std::function<void()>, Start>>{
           {"a pixel changed", [&] { spoil(-7); }, {}},
           {"its header changed", [&] { spoil(20); }, {}},
           {"cut short", [&] { fs::resize_file(File(), fs::file_size(File()) / 2); }, {}},
           {"longer", [&] { std::ofstream(File(), std::ios::app) << "more"; }, {}},
           {"empty", [&] { std::ofstream{File()}; }, {}},
           {"another size", [] {}, {.width = 41}},
           {"another package", [] {}, {.package = 9}},
           {"another content", [] {}, {.picture = 9}},
           {"a pipe", [&] { fs::remove(File()), mkfifo(File().c_str(), 0600); }, {}}}) {
    fs::remove_all(Folder());
    Show();
    Show();  // Waits for the first start's file.
    harm();
    // Drops the drawing done by the two starts above. Of the next two, the first must draw and the
    // second must read, which makes one.
    m_Drawn = 0;
    EXPECT_EQ(Show(next), Sky(next.width)) << fault;
    EXPECT_EQ(Show(next), Sky(next.width)) << fault;
    EXPECT_EQ(m_Drawn, 1) << fault;
  }
}

TEST_F(RasterFilesTest, AFolderThatRefusesCostsOnlyTheDrawing) {
  WriteScratchFile("pixels", "a file where the folder should be");
  EXPECT_EQ(Show(), Sky(40));
  EXPECT_EQ(Show(), Sky(40));
  EXPECT_EQ(m_Drawn, 2);
  EXPECT_EQ(Files::Read(Scratch() / "pixels"), "a file where the folder should be");
}

// A sprite's drawing goes through its file once the sprite is named, and only then.
TEST_F(RasterFilesTest, ASpriteIsKeptOnlyOnceItIsNamedAndTheFolderOpen) {
  AddResource("Sun.svg", R"(<svg width="20" height="20"><circle cx="10" cy="10" r="8" fill="#fc0"/></svg>)");
  const SpritePtr sun = Resources().Require<Sprite>("Sun");
  const auto draw = [&] { return sun->DrawingOfPart(kWhole, 20, 20)(); };

  const Bitmap drawn = draw();
  RasterFiles::Open(Folder(), 1);
  EXPECT_EQ(draw(), drawn);
  RasterFiles::Keep("Sun");
  EXPECT_EQ(draw(), drawn);
  // Opening again waits for the pending write; without it the listing could come too early and
  // miss the file.
  RasterFiles::Open(Folder(), 1);
  std::vector<std::string> files;
  for (const fs::directory_entry& file : fs::directory_iterator(Folder())) files.push_back(file.path());
  EXPECT_THAT(files, testing::ElementsAre(RasterFiles::FileOf("Sun")));
  EXPECT_EQ(draw(), drawn);
}

}  // namespace
}  // namespace Tovane
