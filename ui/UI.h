// The interface framework (docs/screens.md).
#pragma once

namespace Tovane {

// Registers the panels and behaviours that templates may name.
void RegisterUIClasses();

}  // namespace Tovane
