#pragma once

namespace Tovane {

// Pictures, atlases, tiles and materials as assets, and the behaviours that show them.
void RegisterRenderClasses();

}  // namespace Tovane
