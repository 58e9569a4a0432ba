// Carries out draw commands. All drawing is done here, on the processor: it looks the same in a window and without one,
// needs no graphics driver, and costs none of a driver's memory or start-up time.
#pragma once

#include <span>

#include "platform/render/pixels/DrawList.h"

namespace Tovane {

// Paints the list over what the target holds, within an area that lies inside it.
void Paint(std::span<const DrawCommand> list, Bitmap& target, const PixelBox& area);

// Whether the command paints every pixel of the area, opaquely. It may rasterise the command's picture to find out.
bool Hides(const DrawCommand& command, const PixelBox& area);

}  // namespace Tovane
