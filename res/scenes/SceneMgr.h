// Loads named scenes for the framework: the ones built into the game, and the ones packed in a bundle that the manifest
// lists under the scene's name. A bundle scene's loader holds its bundle until the scene stands, and is kept until the
// next scene load; nothing else about the scene is remembered.
//
//   SceneMgr::S().LoadABSceneAsync("Home", {this, [](const std::string& scene, bool ok) { ... }});
//
// Failures are logged and answered with false, or with a callback of false; a scene that the manifest lacks is
// answered at once. Main thread only: the loads over frames run as this behaviour's routines.
#pragma once

#include "core/singleton/TTetherSingleton.h"
#include "platform/scene/Scenes.h"
#include "res/loading/ResLoader.h"

namespace Tovane {

class SceneMgr : public TTetherSingleton<SceneMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Tools]/SceneMgr"};

  // The scene's name, and whether it stands.
  using SceneLoaded = Callback<void(const std::string&, bool)>;

  bool LoadBuildInSceneSync(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadBuildInSceneAsync(const std::string& sceneName, SceneLoaded callback = {},
                             LoadSceneMode mode = LoadSceneMode::Single);

  bool LoadABSceneFromSync(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadABSceneAsync(const std::string& sceneName, SceneLoaded callback = {},
                        LoadSceneMode mode = LoadSceneMode::Single);

  // The loader of the bundle scene loaded last; none after a built-in scene load.
  ResLoader* currentLoader() const { return m_CurrentLoader.Get(); }

 private:
  void ReleaseCurrentLoader();
  // Takes the place of the current loader with a new one that holds the bundle.
  ResLoader& LoaderFor(const std::string& bundleName);

  // An empty bundle name stands for a built-in scene. The loader's bundle is released once the load has ended.
  Routine LoadSceneRoutine(std::string sceneName, SceneLoaded callback, LoadSceneMode mode, std::string bundleName,
                           Ref<ResLoader> loader);

  Ref<ResLoader> m_CurrentLoader;
};

}  // namespace Tovane
