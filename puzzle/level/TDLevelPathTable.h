// The folder of level files that each language plays.
#pragma once

#include "puzzle/Game.h"
#include "res/tables/KeyedTable.h"

namespace Brindlecote::Game {

struct TDLevelPath {
  static constexpr char kTableName[] = "LevelPath";

  std::string lanName, folderName;

  Columns GetColumns() { return {{"LanName", &lanName}, {"FolderName", &folderName}}; }
  const std::string& Key() const { return lanName; }
};

class TDLevelPathTable : public KeyedTable<TDLevelPath> {
 public:
  // With cloud levels on, it also asks for the cloud's table, and sends OnLevelPathGetSuccess whatever the answer.
  static TDTableMetaData GetLevelPathMetaData();

  // The table is final: the cloud has answered, or was never asked.
  static bool isCloudGetSuccess();

  // That of the current language, or else the English one.
  static std::string CurrentFolder();
};

}  // namespace Brindlecote::Game
