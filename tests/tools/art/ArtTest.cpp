/*
 * Checks the drawn pictures against the game's tables, and the drawing language on sources of a
 * few lines. The tests of shipped data take paths relative to the working folder, so they must run
 * from the source folder. The language tests go through Draw, which reads its source into a new
 * book each time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tools/art/Gallery.h"
#include "tools/art/Skins.h"

namespace Art {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::vector<std::string>> Rows(const std::string& table) {
  constexpr int kHeaderLines = 3;
  std::ifstream file("data/tables/" + table + ".txt");
  std::vector<std::vector<std::string>> rows;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    if (++number > kHeaderLines) rows.push_back(Words(line));
  }
  return rows;
}

std::string Draw(const std::string& parts) {
  Sketchbook book;
  // The palette and skin 7 sit in a file of their own, so that the lines of a.art count from the
  // start of parts, as the error test expects.
  book.Read("base.art", "defaults palette\n  ink #000000\ndefaults skin\n  base $ink\nskin 7\n");
  book.Read("a.art", parts);
  return Painter(book, "skin", book.All("skin").at("7")).Draw("main");
}

TEST(ArtTest, EverySkinOfTheCatalogueHasItsPictures) {
  const Files files = DrawAll(Sketchbook::Load("data/art"));
  const auto count = [&](const std::string& prefix) {
    return std::ranges::count_if(files, [&](const auto& file) { return file.first.starts_with(prefix); });
  };
  const auto catalogue = Rows("SkinInfo");
  EXPECT_EQ(count("Sprites/shop/"), std::ssize(catalogue));
  for (const auto& row : catalogue) {
    const std::string& id = row[0];
    SCOPED_TRACE(id);
    // The prefix has no end mark, so this fails too when one id begins another: 1 would also count
    // the picture of 10.
    EXPECT_EQ(count("Sprites/shop/" + id), 1);
    if (row[1] == "0") {
      EXPECT_EQ(count("SkinAtlas/" + id + "/"), 13);
      EXPECT_THAT(files.at("Prefabs/Snake/Skin/Head/" + id + ".tpl"), HasSubstr("SkinAtlas/" + id + "/head_trap"));
    } else {
      EXPECT_EQ(count("Textures/" + id), 2);
      EXPECT_EQ(count("Tiles/" + id + "/"), 47);
      EXPECT_THAT(files.at("Prefabs/soil_" + id + ".tile"), HasSubstr("Tiles/" + id));
    }
  }
}

// The shop never draws a level reward, so one that no level gives could never be had.
TEST(ArtTest, LevelsAwardExactlyTheRewardSkins) {
  std::multiset<std::pair<std::string, std::string>> awarded, rewards;
  for (const auto& row : Rows("LevelSkin")) awarded.emplace(row[1], row[2]);
  for (const auto& row : Rows("SkinInfo")) {
    if (row[3] == "2") rewards.emplace(row[0], row[1]);
  }
  // Rows gives nothing for a table it cannot open, and two empty sets are equal, so this keeps the
  // next line from passing on no data.
  EXPECT_FALSE(awarded.empty());
  EXPECT_EQ(awarded, rewards);
}

TEST(ArtTest, BodyPicturesRunSquarelyFromTheFollowersSideToTheLeaders) {
  const Point top{0, -1}, right{1, 0}, bottom{0, 1}, left{-1, 0};
  const std::tuple<std::string, Point, Point> cases[] = {
      {"body", left, right},      {"body_1", top, right},    {"body_2", right, bottom},
      {"body_3", bottom, left},   {"body_4", left, top},     {"body_21", right, top},
      {"body_22", bottom, right}, {"body_23", left, bottom}, {"body_24", top, left}};
  // Points multiply as complex numbers, with y downwards, and the flank must stay on one side of
  // the line. For body, left is -1, so it runs from x = -kCell / 2 to kCell / 2, at y = kHalfWidth
  // both times.
  const Point flank{0, kHalfWidth};
  for (const auto& [name, follower, leader] : cases) {
    const Spine spine = BodySpines().at(name);
    EXPECT_NEAR(std::abs(spine.Place(flank) - follower * (kCell / 2 - flank)), 0, 1e-9) << name;
    EXPECT_NEAR(std::abs(spine.Place(kCell + flank) - leader * (kCell / 2 + flank)), 0, 1e-9) << name;
  }
}

TEST(ArtTest, AStampPlacesItsPartAndKeepsItsSettingsToItself) {
  // The id 7 turns dot_$id into dot_7, and the scale of -3 mirrors x alone. White holds only
  // inside the stamp: after it, $base is black again.
  EXPECT_EQ(Draw("part main\n  @dot_$id 1 2 -3 base=#ffffff\n  $base $base.pale\npart dot_7\n  $base\n"),
            "<g transform=\"translate(1 2) rotate(0) scale(-3 3)\">\n#ffffff\n</g>\n#000000 #a6a6a6\n");
}

TEST(ArtTest, AMalformedSourceIsReportedWithItsLine) {
  for (const auto& [source, message] : {std::pair{"  stray", "a.art:1: this line belongs to no section"},
                                        {"prat main", "a.art:1: expected a kind and a name"},
                                        {"part main\npart main", "a.art:2: part main is already at a.art:1"},
                                        {"part main\n\n  @hat", "a.art:3: there is no part hat"},
                                        {"part main\n  $hue", "a.art:2: $hue is not set"},
                                        {"part main\n  @main 1x", "a.art:2: 1x is not a number"},
                                        {"part main\n  @b c=red\npart b\n  $c.dark", "a.art:2: red is not a colour"},
                                        {"part main\n  @main", "a.art:1: main is made of itself"}}) {
    EXPECT_THAT([text = source] { Draw(text); }, ThrowsMessage<SourceError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace Art
