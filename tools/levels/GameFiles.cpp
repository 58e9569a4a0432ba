/*
 * Numbers levels from 1 by their position in the list, for both the JSON files and the
 * tab-separated table of hint pictures, so the two agree only when given the same list in the same
 * order.
 */
#include "tools/levels/GameFiles.h"

#include <fmt/format.h>

namespace Brindlecote::Levels {

void WriteLevels(const std::vector<Entry>& levels, const std::filesystem::path& folder,
                 std::string (*toJson)(const Entry& level)) {
  int number = 0;
  for (const Entry& level : levels) WriteFile(folder / fmt::format("level_{}.json", ++number), toJson(level));
}

std::string TipTable(const std::vector<Entry>& levels) {
  std::string table = "Level\tHint picture\nint\tstring\nID\tTipImg\n";
  int number = 0;
  for (const Entry& level : levels) {
    ++number;
    const std::string lesson = level.Field("lesson");
    // A level without a lesson gets no row but still uses up its number.
    if (!lesson.empty()) table += fmt::format("{}\t{}\n", number, lesson);
  }
  return table;
}

}  // namespace Brindlecote::Levels
