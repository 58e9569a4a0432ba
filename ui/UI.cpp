/*
 * Makes the interface framework's classes, an enum and one kind of asset known to the platform. It
 * is a single run of registrations that passes the types as template arguments, in groups of
 * related classes, and it creates no panel or behaviour itself. The asset kind differs from the
 * rest: it comes with its own function for turning a file's bytes into an object. A new class
 * needs its header above and its name in one of the lists; if the list is forgotten, the code
 * still compiles, but templates can't name the class.
 */
#include "ui/UI.h"

#include "platform/data/Classes.h"
#include "platform/data/Json.h"
#include "platform/data/NamedEnums.h"
#include "ui/bound/AsyncTexture.h"
#include "ui/bound/MultiStepProgressBar.h"
#include "ui/bound/NetImageView.h"
#include "ui/bound/TextCountChanger.h"
#include "ui/bound/TimeLabel.h"
#include "ui/buttons/HoldButtons.h"
#include "ui/buttons/PressEffects.h"
#include "ui/buttons/SoundButton.h"
#include "ui/colors/ColorModule.h"
#include "ui/colors/ShowFPS.h"
#include "ui/dialogs/ExitPanel.h"
#include "ui/dialogs/FloatMessagePanel.h"
#include "ui/dialogs/MaskPanel.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/dialogs/TipsBehaviour.h"
#include "ui/display/AsyncSpriteRenderer.h"
#include "ui/display/MeshHolder.h"
#include "ui/display/ModelShow3D.h"
#include "ui/display/SpineHelper.h"
#include "ui/effects/AutoDestroyFx.h"
#include "ui/effects/ParticleCtrller.h"
#include "ui/effects/SetEffectOrder.h"
#include "ui/effects/UIBlinkImage.h"
#include "ui/effects/UIClipImage.h"
#include "ui/effects/UIMeshModify.h"
#include "ui/layout/Adjusters.h"
#include "ui/layout/ChildLayouts.h"
#include "ui/lists/ListViews.h"
#include "ui/lists/UGUIList.h"
#include "ui/menus/PopupMenus.h"
#include "ui/motion/CircleRotateAnim.h"
#include "ui/motion/CloudAnim.h"
#include "ui/motion/FlipAnim.h"
#include "ui/motion/MoveAnim.h"
#include "ui/motion/NumberUpdateAnim.h"
#include "ui/motion/RotateForever.h"
#include "ui/motion/SpriteAnim.h"
#include "ui/motion/StarAnim.h"
#include "ui/motion/TweenBehaviour.h"
#include "ui/panels/SortingOrderObserver.h"
#include "ui/scrolling/PageView.h"
#include "ui/scrolling/ScrollLimiterRect.h"
#include "ui/scrolling/ScrollRectAids.h"
#include "ui/showcase/FrameworkShowcase.h"
#include "ui/showcase/MotionShowcase.h"
#include "ui/showcase/ShowcaseTabs.h"
#include "ui/transitions/SmallPanels.h"
#include "ui/transitions/TransitionPanel.h"
#include "ui/world/WorldUI.h"

namespace Tovane {

void RegisterUIClasses() {
  // This goes through NamedEnums, apart from the classes below, as EngineUI is an enum.
  NamedEnums::Register<EngineUI>();
  Classes::Register<UIRoot, SortingOrderObserver>();
  // GrideLayout here and CustomPopopMeau below are spelled as the classes are declared. A rename
  // has to change both places together, or the build stops here.
  Classes::Register<GrideLayout, VerticalLayout, ContentSizeFitter, SizeAdjuster, PositionAdjuster, AlphaGradient>();
  Classes::Register<RectTransformModify, CameraSizeAdjuster>();
  Classes::Register<WorldRoot, WorldUIBindPos, WorldUIBindTransform, FollowTarget>();
  Classes::Register<UGridListView, USimpleListView, USimpleDiffSizeListView, IUListItemView, UListItemView>();
  Classes::Register<UGUIList, UGUIListItem>();
  Classes::Register<TransitionPanel, ColorFadeTransition, LuaPanel, UIParticalPanel, UIClipPanel, PanelRoot>();
  Classes::Register<UIRootMgr, UIBaseCtrller>();
  Classes::Register<PopupMenu, CustomPopopMeau, PopupAction>();
  Classes::Register<FloatMessagePanel, FloatMessageItem, MsgBoxPanel, MaskPanel, MyMaskPanel, ExitPanel>();
  Classes::Register<TipsBehaviour, TipsPanel, ClosePanelMask>();
  Classes::Register<PageView, ScrollRectAutoAdjustPosition, ScrollRectProtect, ScrollLimiterRect>();
  Classes::Register<SoundButton, ButtonSoundCompo, PopBtn, PopButton, PolygonButton, ToggleExtend>();
  Classes::Register<PressAndHoldButton, ButtonClickStay>();
  Classes::Register<NumberUpdateAnim, TweenBehaviour, PositionTweenBehaviour, RotateForever, RotateSelf, MoveAnim>();
  Classes::Register<SeqAnim, SequenceAnim, AnimMoveUp, CircleRotateAnim, StarAnim, CloudAnim, FlipAnim>();
  Classes::Register<SpriteAnim, UGUISpriteAnimation>();
  // The function captures nothing, so it can be called at any time after this registration has
  // returned.
  RegisterAssetKind(".meshes", [](AssetFile file) {
    // Each file gets a holder of its own. Nothing here keeps a reference, so it lives as long as
    // those who receive it hold on to it.
    const auto holder = std::make_shared<MeshHolder>();
    // The JSON is parsed first and then read into the holder in place. An exception from either
    // step leaves before the return, so a half-filled holder is not handed out.
    ReadValue(*holder, ParseJson(file.bytes), {.strict = true});
    return holder;
  });
  Classes::Register<AsyncSpriteRenderer, SpriteRenderFrameAnim, MeshUpdater, ModelShow3D, ModelShow3DMgr>();
  Classes::Register<CustomShaderFinder, SpineShaderRebind, PlaySkeletonAnim>();
  Classes::Register<UIClipImage, UIClipMask, UIBlinkImage, SwitchAnimShaderEffect, EffectMask, UIMeshModify,
                    Gradient>();
  Classes::Register<ParticleCtrller, SetEffectOrder, PosRendererSorter, AutoDestroyFx, AutoDisableBehaviour>();
  Classes::Register<BitmapFontScaling, RaycastArea>();
  // ShowFPS and ShowFps differ only in case, but they are two names to C++, and each is listed.
  Classes::Register<ShowFPS, ShowFps, CalculateVertsAndTris>();
  // The showcase classes are registered without any condition, along with those that the game's
  // own screens use.
  Classes::Register<ShowcaseAction, ShowcaseAddress, ShowcaseSwatches>();
  Classes::Register<ShowcaseTabs>();
  Classes::Register<ShowcaseListView, ShowcaseGridView, ShowcaseStripView, ShowcaseVaryingCell, ShowcaseLists>();
  Classes::Register<ShowcaseLayout, ShowcaseWorld, ShowcaseTransitions, ShowcaseMenus>();
  // StepProgressBar, and ProgressPositionSetter below, have no header of their own: both are
  // declared in MultiStepProgressBar.h.
  Classes::Register<NetImageView, TimeLabel, TextCountChanger, MultiStepProgressBar, StepProgressBar>();
  Classes::Register<ProgressPositionSetter, AsyncTexture>();
}

}  // namespace Tovane
