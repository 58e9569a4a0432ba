// The named scenes of the one scene tree. A scene is the template "Scenes/<name>", among the built-in resources or in
// an open bundle's store; loading it copies its top nodes to the top of the tree, and the scene keeps track of them so
// that it can be unloaded by name.
//
//   std::shared_ptr<SceneOperation> load = Scenes::LoadAsync("Home", LoadSceneMode::Single);
//   load->allowSceneActivation = false;   // The progress stops at 0.9 until this is set again.
//
// Loading single takes away the nodes of the scenes loaded before, but for those of their top nodes that carry a
// DontDestroyOnLoad, which then belong to no scene. Nodes that no named scene brought (the first scene's, the
// singletons' places [App], [Game] and [Tools], the interface's root, the game's own) are left alone. A load made with
// the other mode adds the scene's nodes beside the ones that stand.
//
// Main thread only. Loads advance once a frame, in the routines of the scene's host.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace Tovane {

class AssetStore;

// Marks a scene's top node as one that a single load leaves standing.
class DontDestroyOnLoad : public Behaviour {};

enum class LoadSceneMode { Single, Additive };

// A load or an unload under way.
class SceneOperation {
 public:
  explicit SceneOperation(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

  const std::string& sceneName() const { return m_SceneName; }

  // A load runs from 0 to 0.9 while the scene is read, waits there until activation is allowed, and is 1 once its
  // nodes stand. An unload is 0 until it is done.
  float progress() const { return m_Progress; }
  bool isDone() const { return m_Done; }

  // Read on every frame of the load; it may be changed at any time.
  bool allowSceneActivation = true;

 private:
  friend class SceneLoading;

  std::string m_SceneName;
  float m_Progress = 0;
  bool m_Done = false;
};

class Scenes {
 public:
  // Where the templates of the scenes are, in the built-in resources and in a bundle.
  static constexpr char kFolder[] = "Scenes/";

  // How many frames the reading of a scene takes, at the least.
  static constexpr int kReadFrames = 4;

  // Loads the scene at once. `source` is the store that holds it: the built-in resources when none is given. Throws
  // DataError when there is no such scene or its template is malformed.
  static void Load(const std::string& name, LoadSceneMode mode, AssetStore* source = nullptr);

  // Starts loading it over frames; null, with an error logged, when there is no such scene. The template is read from
  // the store at once, so the store may close before the load is done.
  static std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, LoadSceneMode mode,
                                                   AssetStore* source = nullptr);

  // Takes the scene's nodes away; done in the next frame. Null when no scene of that name is loaded.
  static std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name);

  // The loaded scenes, in the order they were loaded.
  static std::vector<std::string> Loaded();
  static bool IsLoaded(const std::string& name);

  // The scene that a single load made, or that SetActive chose; empty before any. Unloading it makes the first loaded
  // scene that is left active.
  static std::string Active();
  // False when no scene of that name is loaded.
  static bool SetActive(const std::string& name);

  // The top nodes that the scene brought and that still stand.
  static std::vector<Node*> RootsOf(const std::string& name);

  // A slow disk, for tests: every load stops reading at this progress until it is given none again.
  static void HoldReadingAt(std::optional<float> progress);
};

}  // namespace Tovane
