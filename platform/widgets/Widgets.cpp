/*
 * Registers the widget classes with the class registry, group by group, and then brings the
 * pointer dispatcher to life.
 */
#include "platform/widgets/Widgets.h"

#include "platform/base/Global.h"
#include "platform/data/Classes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/PointerDispatcher.h"
#include "platform/widgets/RecyclingScrollView.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIElement.h"

namespace Tovane {

void RegisterWidgetClasses() {
  Classes::Register<Canvas, Raycaster, CanvasScaler, SafeArea, CanvasGroup, Mask, UIElement, Entrance>();
  Classes::Register<Graphic, Image, RawImage, Text>();
  Classes::Register<Button, Toggle, ToggleGroup, InputField, ScrollView, RecyclingScrollView>();
  Classes::Register<RowLayout, ColumnLayout, GridLayout, ContentFitter>();
  // The result is not used: the call is made for its effect, the start of pointer delivery, and it
  // comes after the registrations above.
  Global<PointerDispatcher>();
}

}  // namespace Tovane
