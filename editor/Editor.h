#pragma once

namespace Brindlecote::Game {

// Makes the level editor's screens and their parts known to templates.
void RegisterEditorClasses();

}  // namespace Brindlecote::Game
