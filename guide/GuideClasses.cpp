#include "guide/Guide.h"
#include "guide/commands/FrameworkCommands.h"
#include "guide/flow/GuideMgr.h"
#include "guide/panels/GuidePanels.h"
#include "guide/screens/CircleShaderControl.h"
#include "guide/screens/CustomGuideHandPanel.h"
#include "guide/screens/GuideGamePanels.h"
#include "guide/screens/SceneGuideMgr.h"
#include "guide/showcase/GuideShowcase.h"
#include "guide/triggers/FrameworkTriggers.h"
#include "platform/data/Classes.h"
#include "platform/data/NamedEnums.h"

namespace Tovane {

// What the framework offers every guide; the other classes of the framework are there for a registration of the
// caller's.
void RegisterFrameworkGuideClasses() {
  GuideMgr::RegisterGuideCommand<ButtonHackCommand>();
  GuideMgr::RegisterGuideCommand<DelayCommand>();
  GuideMgr::RegisterGuideCommand<HighlightUICommand>();
  GuideMgr::RegisterGuideCommand<GuideHandCommand>();
  GuideMgr::RegisterGuideCommand<PlayAudioCommand>();
  GuideMgr::RegisterGuideCommand<EventPauseCommand>();
  GuideMgr::RegisterGuideCommand<TetherFuncCall>();
  GuideMgr::RegisterGuideCommand<OpenPanelCommand>();
  GuideMgr::RegisterGuideCommand<ButtonCommand>();

  GuideMgr::RegisterGuideTrigger<TopPanelTrigger>();
  GuideMgr::RegisterGuideTrigger<UINodeVisibleTrigger>();
  GuideMgr::RegisterGuideTrigger<EventTrigger>();
  GuideMgr::RegisterGuideTrigger<EmptyTrigger>();

  GuideMgr::RegisterRuntimeParam<UINodeFinder>();
  GuideMgr::RegisterRuntimeParam<TetherFuncCall>();
}

}  // namespace Tovane

namespace Brindlecote::Game {

void RegisterGuideClasses() {
  Classes::Register<GuideHandPanel, HighlightMaskPanel, GuideHighlightMask, CustomGuideHandPanel>();
  // The framework's own word panel has no template: the game's takes the short name.
  Classes::Register<MyGuideTipsPanel, GuideWordsPanel, SkipGuidePanel, GuideMaskPanel, GuideHoleMaskPanel,
                    SceneGuideMgr, CircleShaderControl, GuideShowcasePage>();
  NamedEnums::Register<GuideMaskShape, GuideShowcaseShow>();
}

}  // namespace Brindlecote::Game
