// The snake levels as they stand under data/levels/snake/.
#pragma once

#include "tools/levels/LevelFile.h"
#include "tools/levels/snake/Rules.h"

namespace Brindlecote::Levels::Snake {

inline constexpr int kChapters = 3;

// One order of play, exported as a folder of level files.
struct Folder {
  Entry source;
  std::vector<Entry> levels;
  std::vector<std::string> languages;  // Those that need a hint-picture table of their own for it.
};

struct LevelSet {
  std::vector<Entry> numbered;
  std::vector<Entry> shared;  // What the level-sharing service starts with.
  std::vector<Folder> folders;
};

LevelSet ReadLevelSet(const std::filesystem::path& levelsFolder);

inline Rules RulesOf(const Entry& level) { return ReadRules<Rules>(level); }

std::vector<std::string> Words(const std::string& text);

}  // namespace Brindlecote::Levels::Snake
