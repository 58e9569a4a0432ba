// The parts of a scene's logic: the engine scenes of the game, the logic object that SceneLogicMgr runs for each of
// them, the marker of the behaviour that controls a scene from inside it, and the modules that a controller drives.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Value.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

// A member's name is the name of the engine scene that is loaded for it.
NAMED_ENUM(SceneEnum, Boots, Home);

// Marks a scene's controller behaviour; it has no operations of its own.
class ISceneCtrller {
 public:
  virtual ~ISceneCtrller() = default;
};

// The logic of one scene, one object for the whole run.
class ISceneBase {
 public:
  virtual ~ISceneBase() = default;

  // The scene's controller has woken and registered itself.
  virtual void OnSceneCtrllerInited(ISceneCtrller& ctrller) = 0;
  // The scene has been loaded and made active, or entered without a load.
  virtual void OnSceneLoaded(const Args& args) = 0;
  virtual void OnSceneReset() = 0;
  virtual void OnSceneTick(float deltaTime) = 0;
  // The scene is about to be left.
  virtual void OnSceneClean() = 0;
};

// A piece of a scene's work that its controller runs.
class IGameModule {
 public:
  virtual ~IGameModule() = default;

  virtual void Init(ISceneCtrller& ctrller) = 0;
  virtual void Tick(float deltaTime) = 0;
  virtual void Clean() = 0;
  virtual void RegisterEvts() = 0;
  virtual void UnRegisterEvts() = 0;
};

// Registers the controllers, which scene templates name.
void RegisterSceneClasses();

}  // namespace Brindlecote::Game
