#include "screens/Screens.h"

#include "platform/data/Classes.h"
#include "screens/levels/LevelPanel.h"
#include "screens/overlays/LoadingPanel.h"
#include "screens/overlays/LogoPanel.h"
#include "screens/overlays/OfflinePanel.h"
#include "screens/overlays/TopBasePanel.h"

namespace Brindlecote::Game {

void RegisterScreenClasses() {
  Classes::Register<LogoPanel, LoadingPanel, JumpingLetters, OfflinePanel, TopBasePanel>();
  Classes::Register<LevelPanel, LevelItem>();
}

}  // namespace Brindlecote::Game
