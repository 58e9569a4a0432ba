#include "ui/UI.h"

#include "platform/data/Classes.h"
#include "ui/buttons/HoldButtons.h"
#include "ui/buttons/PressEffects.h"
#include "ui/buttons/SoundButton.h"
#include "ui/dialogs/ExitPanel.h"
#include "ui/dialogs/FloatMessagePanel.h"
#include "ui/dialogs/MaskPanel.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/dialogs/TipsBehaviour.h"
#include "ui/layout/Adjusters.h"
#include "ui/layout/ChildLayouts.h"
#include "ui/motion/NumberUpdateAnim.h"
#include "ui/panels/SortingOrderObserver.h"
#include "ui/scrolling/PageView.h"
#include "ui/scrolling/ScrollLimiterRect.h"
#include "ui/scrolling/ScrollRectAids.h"
#include "ui/showcase/ShowcaseTabs.h"

namespace Tovane {

void RegisterUIClasses() {
  Classes::Register<UIRoot, SortingOrderObserver>();
  Classes::Register<FloatMessagePanel, FloatMessageItem, MsgBoxPanel, MaskPanel, MyMaskPanel, ExitPanel>();
  Classes::Register<TipsBehaviour, TipsPanel, ClosePanelMask>();
  Classes::Register<PageView, ScrollRectAutoAdjustPosition, ScrollRectProtect, ScrollLimiterRect>();
  Classes::Register<SoundButton, ButtonSoundCompo, PopBtn, PopButton, PolygonButton, ToggleExtend>();
  Classes::Register<PressAndHoldButton, ButtonClickStay>();
  Classes::Register<NumberUpdateAnim>();
  Classes::Register<GrideLayout, VerticalLayout, ContentSizeFitter, SizeAdjuster, PositionAdjuster, AlphaGradient>();
  Classes::Register<RectTransformModify, CameraSizeAdjuster>();
  Classes::Register<ShowcaseTabs>();
}

}  // namespace Tovane
