/*
 * Turns the sections of a sketchbook into named file contents and writes these to disk. DrawAll
 * passes one collection through the skins, grounds, backgrounds and tips, each adding its own
 * entries, and Write saves them afterwards, so a drawing error leaves the folder untouched.
 */
#include "tools/art/Gallery.h"

#include <fstream>

#include "tools/art/Grounds.h"
#include "tools/art/Skins.h"
#include "tools/art/Tips.h"

namespace Art {
namespace {

// Covers every window shape from 4:3 to 21:9.
constexpr double kSceneWidth = 1760;
constexpr double kSceneHeight = 1000;
constexpr double kPostcardWidth = 200;
constexpr double kPostcardHeight = 140;

void DrawBackground(const Sketchbook& book, const Section& background, Files& files) {
  const Painter painter(book, "background", background);
  const std::string scene = painter.Picture("landscape", kSceneWidth, kSceneHeight);
  for (const char* use : {"_big", "_small"}) files["Textures/" + background.name + use + ".svg"] = scene;

  // A background needs a ground section of the same name, which supplies the turf for its
  // postcard.
  const Painter ground(book, "ground", book.Get("ground", background.name, background.heading));
  // Wall on both sides and below but not above, so the tile has an open top and gets its full cap.
  const std::string turf = TilePainter(ground, East | South | West | SouthEast | SouthWest).Draw("tile");
  files["Sprites/shop/" + background.name + ".svg"] =
      painter.With("turf", turf).Picture("postcard", kPostcardWidth, kPostcardHeight);
}

}  // namespace

Files DrawAll(const Sketchbook& book) {
  Files files;
  for (const auto& [id, skin] : book.All("skin")) DrawSkin(book, skin, files);
  for (const auto& [id, ground] : book.All("ground")) DrawGround(book, ground, files);
  for (const auto& [id, background] : book.All("background")) DrawBackground(book, background, files);
  for (const auto& [name, tip] : book.All("tip")) DrawTip(book, tip, files);
  return files;
}

void Write(const Files& files, const std::filesystem::path& folder) {
  for (const auto& [name, contents] : files) {
    const std::filesystem::path path = folder / name;
    std::filesystem::create_directories(path.parent_path());
    // The flush sends buffered text out while the stream can still be tested. Left to the
    // destructor, a failed write would go unnoticed.
    if (!(std::ofstream(path) << contents << std::flush))
      throw std::runtime_error(path.string() + ": cannot be written");
  }
}

}  // namespace Art
