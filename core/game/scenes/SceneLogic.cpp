/*
 * Enters the scene controllers in the Classes registry; a new controller that templates name
 * belongs in this list.
 */
#include "core/game/scenes/SceneLogic.h"

#include "core/game/scenes/SceneBoots.h"
#include "core/game/scenes/SceneHome.h"
#include "platform/data/Classes.h"

namespace Brindlecote::Game {

void RegisterSceneClasses() { Classes::Register<SceneBootsCtrller, SceneHomeCtrller>(); }

}  // namespace Brindlecote::Game
