/*
 * Prepares the resource layer at startup: it registers classes, mounts the package's archive as
 * built-in resources and checks two sections of the settings file. A missing package or a bad
 * setting ends in a DataError here, rather than in a failure at the first load or save.
 */
#include "res/Res.h"
#include "res/display/CameraCutPiexlWithOutRole.h"
#include "res/display/RenderCamMgr.h"

#include "core/events/EngineEventID.h"
#include "platform/assets/AssetStore.h"
#include "platform/base/Format.h"
#include "platform/data/Classes.h"
#include "platform/data/NamedEnums.h"
#include "platform/data/Settings.h"
#include "platform/storage/Folders.h"
#include "res/config/AppConfig.h"
#include "res/config/ProjectPathConfig.h"
#include "res/display/CameraCutPiexlWithOutRole.h"
#include "res/display/RenderCamMgr.h"
#include "res/files/FileMgr.h"
#include "res/language/AutoTranslation.h"
#include "res/saving/EncryptUtil.h"

namespace Tovane {

void RegisterResClasses() {
  Classes::Register<AutoTranslation>();
  Classes::Register<RenderCamMgr, CameraCutPiexlWithOutRole>();
  NamedEnums::Register<EngineEventID>();
}

void MountPackage() {
  const std::shared_ptr<Archive>& package = FileMgr::S().package();
  if (!package) throw DataError(Folders::Package() + ": the game's package is missing or damaged");
  Resources().Mount(package, "resources/");
}

void CheckResSettings() {
  Settings::Check<AppConfig>("AppConfig");
  Settings::Check<ProjectPathConfig>("ProjectConfig");

  // With a shorter one the game would run and never manage to save.
  AppConfig config;
  // Filler of exactly the least length passes the test below, so a settings file that leaves a key
  // out is accepted; only a value it gives that is too short brings the smaller size under the
  // limit.
  config.m_SaveKey = config.m_SaveIv = std::string(EncryptUtil::kShortestSecret, ' ');
  Settings::Apply("AppConfig", config);
  if (std::min(config.m_SaveKey.size(), config.m_SaveIv.size()) < EncryptUtil::kShortestSecret) {
    throw DataError(Format("AppConfig: m_SaveKey and m_SaveIv need at least {0} bytes", EncryptUtil::kShortestSecret));
  }
}

}  // namespace Tovane
