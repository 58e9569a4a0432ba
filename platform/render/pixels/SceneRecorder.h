// Walks the scene and writes down what its cameras see.
#pragma once

#include <optional>

#include "platform/render/pixels/DrawList.h"

namespace Tovane {

class Camera;

DrawList RecordCamera(const Camera& camera);

// Every camera that draws on the screen, over black. Those that draw into textures do so first. What lies outside the
// trees in which a change was noted since the last record is taken over from it, unless it is to be recorded afresh.
DrawList RecordScreen(bool afresh = false);

// The compositor found that this command of the last recorded screen hides all that lies under it, or that none does.
// While its drawable still fills the screen with the same picture, the records to come leave out what lies under it,
// unasked.
void NoteWhatHides(const DrawList& screen, std::optional<size_t> index);

}  // namespace Tovane
