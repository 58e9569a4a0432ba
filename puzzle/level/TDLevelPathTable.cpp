/*
 * Keeps track of when the table of level folders is final, and looks up the folder for the current
 * language in it.
 */
#include "puzzle/level/TDLevelPathTable.h"

#include "core/events/EventSystem.h"
#include "platform/device/Device.h"
#include "puzzle/EventID.h"
#include "res/config/AppConfig.h"
#include "res/language/I18Mgr.h"

namespace Brindlecote::Game {
namespace {

struct LevelPathState {
  bool isFinal = false;
};

void OnCloudAnswered(bool /*replaced*/) {
  // Set before the event goes out, so that a listener who asks finds the table final.
  Global<LevelPathState>().isFinal = true;
  EventSystem::S().Send(EventID::OnLevelPathGetSuccess);
}

}  // namespace

TDTableMetaData TDLevelPathTable::GetLevelPathMetaData() {
  if (AppConfig::S().isCloudLevel()) {
    FetchFromCloud({Format("{0}/level/config/LevelPath.txt", Device::kApplicationVersion)}, &OnCloudAnswered);
  } else {
    // No event follows here; StartPreloading goes by the flag.
    Global<LevelPathState>().isFinal = true;
  }
  return metaData();
}

bool TDLevelPathTable::isCloudGetSuccess() { return Global<LevelPathState>().isFinal; }

std::string TDLevelPathTable::CurrentFolder() {
  const TDLevelPath* row = GetData(I18Mgr::S().langugePrefix());
  if (!row) row = GetData("en");
  // With neither a row for the language nor one for "en", the folder name is empty.
  return row ? row->folderName : "";
}

}  // namespace Brindlecote::Game
