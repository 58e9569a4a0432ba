// Runs the logic of the scene that stands, and changes scenes behind the loading panel:
//
//   SceneLogicMgr::S().Init();                                 // Boots, which passes on to Home at once.
//   SceneLogicMgr::S().ChangeScene(SceneEnum::Home, false, {});
//
// A change opens the loading panel, waits half a second, cleans the current logic and loads the scene over frames. A
// counter runs after the load's progress two steps a frame and holds the activation back until it has passed 100, so a
// change takes at least 52 frames from the start of the load, however fast the scene reads; a progress that stays
// below 0.85 never activates. Once the scene stands it becomes the active one and its logic gets OnSceneLoaded. A
// change asked for while one is under way is dropped. Every frame the current logic gets OnSceneTick.
#pragma once

#include <map>
#include <memory>

#include "core/game/scenes/SceneLogic.h"
#include "core/singleton/TTetherSingleton.h"

namespace Brindlecote::Game {

class SceneLogicMgr : public TTetherSingleton<SceneLogicMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[App]/SceneLogicMgr"};

  // What the counter passes before the activation is allowed, and how far it runs in a frame.
  static constexpr int kFullCounter = 100;
  static constexpr int kCounterStep = 2;
  // A load progress from here on counts as complete.
  static constexpr float kNearlyLoaded = 0.85f;
  // How long the loading panel stands before the current scene is cleaned, in game seconds.
  static constexpr float kPanelSeconds = 0.5f;

  // Makes one logic for each scene and enters Boots without loading it.
  void Init();

  void ChangeScene(SceneEnum type, bool additive, Args args);

  // Hands the controller to the logic of its scene; one without a logic is ignored.
  void RegisterSceneCtrller(ISceneCtrller& ctrller, SceneEnum type);

  // Makes the type current and, if it has a logic, tells that logic that it is loaded.
  void DoSceneLogic(SceneEnum type, const Args& args);
  void TickSceneLogic(float deltaTime);
  void CleanCurrentScene();

  // The routines behind ChangeScene, and the unloading of the additive scene of the last type, which then enters
  // `nextType`.
  Routine LoadScene(SceneEnum type, bool additive, Args args);
  Routine UnloadAdditiveLevelScene(SceneEnum nextType, Args args);

  SceneEnum CurSceneEnum() const { return m_CurSceneEnum; }
  SceneEnum LastSceneEnum() const { return m_LastSceneEnum; }
  ISceneBase* CurScene() const { return m_CurScene; }
  bool IsLoading() const { return m_Loading; }
  // The loading counter of the change under way, or of the last one: 0 to 102.
  int LoadingCounter() const { return m_Counter; }

  void OnFrame() override;

 private:
  void OnLoadingPanelOpen(SceneEnum type, bool additive, Args args);

  SceneEnum m_CurSceneEnum = SceneEnum::Boots;
  SceneEnum m_LastSceneEnum = SceneEnum::Boots;
  ISceneBase* m_CurScene = nullptr;
  std::map<int, std::unique_ptr<ISceneBase>> m_DicScenes;
  bool m_GameStarted = false;  // Nothing reads it.
  bool m_Loading = false;
  int m_Counter = 0;
};

}  // namespace Brindlecote::Game
