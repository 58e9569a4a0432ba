// The interface's building blocks (docs/widgets.md).
#pragma once

namespace Tovane {

// Also starts the delivery of pointer events, so the input must have been started.
void RegisterWidgetClasses();

}  // namespace Tovane
