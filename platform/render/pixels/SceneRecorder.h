// Walks the scene and writes down what its cameras see.
#pragma once

#include "platform/render/pixels/DrawList.h"

namespace Tovane {

class Camera;

DrawList RecordCamera(const Camera& camera);

// Every camera that draws on the screen, over black. Those that draw into textures do so first.
DrawList RecordScreen();

}  // namespace Tovane
