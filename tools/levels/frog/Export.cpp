/*
 * Replays each stored solution through the rules and turns pond and solution into JSON together,
 * so a level whose solution does not win gives an error and no JSON.
 */
#include "tools/levels/frog/Export.h"

#include <fmt/format.h>

#include "tools/levels/GameFiles.h"
#include "tools/levels/frog/Figures.h"

namespace Brindlecote::Levels::Frog {

std::vector<Entry> ReadLevels(const std::filesystem::path& levelsFolder) {
  std::vector<Entry> levels;
  AppendNumbered(levels, levelsFolder / "frog/ponds.txt");
  return levels;
}

std::string ToJson(const Entry& level) {
  const Rules rules = ReadRules<Rules>(level);
  const std::string solution = level.Field("solution");
  if (!Wins(rules, solution)) throw SourceError(level.place, "the stored solution does not win");

  // Objects and hints must share one origin. ReadPond is given it, while Replay counts from the
  // drawing's bottom left, so the second loop adds it to each marker.
  const Cell origin = CentredOrigin(level.drawing);
  std::vector<std::string> objects, steps;
  for (const auto& [kind, cell] : ReadPond(level.drawing, origin)) {
    objects.push_back(
        fmt::format(R"({{"frogMapObjectType":{},"x":{},"y":{}}})", static_cast<int>(kind), cell.x, cell.y));
  }
  for (const Step& step : Replay(rules, solution)) {
    const Cell cell = origin + step.marker;
    // The place in kSteps is the key number: 'U' gives 0, 'u' gives 4 and 'X' gives 8.
    steps.push_back(
        fmt::format(R"({{"inputKey":{},"pos":{{"x":{},"y":{},"z":0}}}})", kSteps.find(step.move), cell.x, cell.y));
  }
  return fmt::format(R"({{"frogMapObjectData":{{"frogMapObjectDatas":[{}]}},"levelTipsData":{{"tips":[{}]}}}})",
                     fmt::join(objects, ","), fmt::join(steps, ","));
}

void Export(const std::vector<Entry>& levels, const std::filesystem::path& output) {
  WriteLevels(levels, output / "resources/PlinthTileMapsData/Frog", ToJson);
  WriteFile(output / "tables/FrogLevelTip.txt", TipTable(levels));
}

}  // namespace Brindlecote::Levels::Frog
