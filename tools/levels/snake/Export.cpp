/*
 * Writes each level as one JSON object of walls, objects and solution steps, with the hint-picture
 * tables as text files beside them. ToJson works on one level at a time and is handed to
 * WriteLevels both for the shared levels and for each folder, so all level files have the same
 * form.
 */
#include "tools/levels/snake/Export.h"

#include <fmt/format.h>

#include "tools/levels/GameFiles.h"
#include "tools/levels/snake/Figures.h"

namespace Brindlecote::Levels::Snake {
namespace {

std::string ObjectJson(Kind kind, Cell cell) {
  return fmt::format(R"({{"tileMapObjectType":{},"x":{},"y":{}}})", static_cast<int>(kind), cell.x, cell.y);
}

// The direction goes out as its index in kDirections. The position is where the head steps to,
// before any fall or flight.
std::string StepJson(const Step& step) {
  return fmt::format(R"({{"dir":{},"pos":{{"x":{},"y":{},"z":0}}}})", kDirections.find(step.move), step.target.x,
                     step.target.y);
}

}  // namespace

std::string ToJson(const Entry& level) {
  const Rules rules = RulesOf(level);
  const std::string solution = level.Field("solution");
  // Replay stops quietly at a refused or losing move, so without this check a bad solution would
  // give tips that break off early.
  if (!Wins(rules, solution)) throw SourceError(level.place, "the stored solution does not win");

  const Board board = ReadBoard(level.drawing, CentredOrigin(level.drawing));
  std::vector<std::string> walls, objects, steps;
  for (Cell wall : board.walls) walls.push_back(ObjectJson(Kind::Wall, wall));
  // The snake must go in before the other objects: only its first piece finds the list empty and
  // becomes the head.
  for (Cell piece : board.snake) objects.push_back(ObjectJson(objects.empty() ? Kind::Head : Kind::Body, piece));
  for (const Object& object : board.objects) objects.push_back(ObjectJson(object.kind, object.cell));
  for (const Step& step : Replay(rules, solution)) steps.push_back(StepJson(step));
  return fmt::format(R"({{"tileMapData":{{"tileMapLayerDatas":[{}]}},"mapObjectData":{{"tileMapObjectDatas":[{}]}},)"
                     R"("levelTipsData":{{"tips":[{}]}}}})",
                     fmt::join(walls, ","), fmt::join(objects, ","), fmt::join(steps, ","));
}

void Export(const LevelSet& set, const std::filesystem::path& output) {
  WriteLevels(set.shared, output / "resources/SharedLevels", ToJson);
  for (const Folder& folder : set.folders) {
    WriteLevels(folder.levels, output / "resources/PlinthTileMapsData/Snake" / folder.source.name, ToJson);
    if (folder.languages.empty()) WriteFile(output / "tables/LevelTip.txt", TipTable(folder.levels));
    for (const std::string& language : folder.languages) {
      WriteFile(output / fmt::format("tables/LevelTip_{}.txt", language), TipTable(folder.levels));
    }
  }
}

}  // namespace Brindlecote::Levels::Snake
