#include "frog/Frog.h"

#include "frog/frog/FrogCtl.h"
#include "frog/screens/FrogGameLevelPanel.h"
#include "frog/screens/FrogLevelPanel.h"
#include "frog/screens/FrogLoadingPanel.h"
#include "frog/screens/FrogWinPanel.h"
#include "platform/data/Classes.h"

namespace Brindlecote::Game {

void RegisterFrogClasses() {
  Classes::Register<FrogCtl, FrogWeapon>();
  Classes::Register<FrogLevelPanel, FrogLevelItem, FrogLoadingPanel, FrogGameLevelPanel, FrogWinPanel>();
}

}  // namespace Brindlecote::Game
