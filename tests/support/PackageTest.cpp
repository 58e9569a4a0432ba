#include "tests/support/PackageTest.h"

#include "res/Res.h"
#include "res/language/I18Mgr.h"
#include "res/language/TDLanguageTable.h"
#include "res/loading/ResMgr.h"
#include "res/tables/TableReadThreadWork.h"

namespace Tovane {

// AppConfig is left unread, so that a test may still give settings, and the log stays at its Normal level.
void UseRealPackage() {
  RegisterResClasses();
  MountPackage();
  I18Mgr::S().SetLang("en");
  ResMgr::S().InitResMgr();
  TableReadThreadWork::ReadSync(&TDLanguageTable::ParseAside, TDLanguage::kTableName);
}

PackageTest::PackageTest() {
  UseRealPackage();
  ClearLog();
}

void PackageTest::RestartEngine() {
  EngineTest::RestartEngine();
  UseRealPackage();
}

}  // namespace Tovane
