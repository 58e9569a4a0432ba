/*
 * Gathers the chapters, the shared levels and the folders into one set. The chapters must be read
 * before the folders, as each folder gets its own copy of the numbered levels to reorder.
 */
#include "tools/levels/snake/LevelSet.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>

namespace Brindlecote::Levels::Snake {
namespace {

// The levels that the folder names come first, and the rest follow in their usual order.
Folder ReadFolder(const Entry& source, std::vector<Entry> levels) {
  auto next = levels.begin();
  for (const std::string& name : Words(source.Field("first"))) {
    // Searching from next onwards skips the levels already placed, so a repeated name throws. With
    // levels a, b, c, d and the names c and a, the rotations give c, a, b, d.
    const auto level = std::ranges::find(next, levels.end(), name, &Entry::name);
    if (level == levels.end()) throw SourceError(source.place, "level " + name + " is unknown or named twice");
    std::rotate(next++, level, level + 1);
  }
  return {source, std::move(levels), Words(source.Field("languages"))};
}

}  // namespace

LevelSet ReadLevelSet(const std::filesystem::path& levelsFolder) {
  const std::filesystem::path root = levelsFolder / "snake";
  LevelSet set;
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    AppendNumbered(set.numbered, root / fmt::format("chapter{}.txt", chapter));
  }
  AppendNumbered(set.shared, root / "shared.txt");
  for (const Entry& folder : ReadEntries(root / "folders.txt")) set.folders.push_back(ReadFolder(folder, set.numbered));
  return set;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace Brindlecote::Levels::Snake
