// The first call of every run.
#pragma once

namespace Tovane {

// Registers the platform's kinds of asset and the behaviours that templates may name.
void RegisterPlatformClasses();

}  // namespace Tovane
