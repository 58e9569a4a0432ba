#include "guide/screens/GuideScreens.h"

#include "guide/screens/CircleShaderControl.h"
#include "guide/screens/GuideGamePanels.h"
#include "guide/screens/SceneGuideMgr.h"
#include "platform/data/Classes.h"

namespace Brindlecote::Game {

// The framework's own word panel has no template: the game's takes the short name.
void RegisterGuideScreenClasses() {
  Classes::Register<MyGuideTipsPanel, GuideWordsPanel, SkipGuidePanel, GuideMaskPanel, GuideHoleMaskPanel,
                    SceneGuideMgr, CircleShaderControl>();
}

}  // namespace Brindlecote::Game
