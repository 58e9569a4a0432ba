/*
 * Copies the top nodes of scene templates into the one tree and remembers the copies under the
 * scene's name, so that they can be destroyed by it. A plain load reads and activates inside the
 * call. An asynchronous load also reads inside the call, then leaves a routine on the scene's host
 * to count frames and activate. Loads and unloads share one global list, which also holds the
 * active name and the progress at which tests hold the reading.
 */
#include "platform/scene/Scenes.h"

#include <algorithm>

#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/base/PlatformLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace Tovane {
namespace {

// Where a load waits for its activation.
constexpr float kReadEnd = 0.9f;

// The roots are references, not owners: the game may destroy a node first, so they are tested
// before use.
struct LoadedScene {
  std::string name;
  std::vector<Ref<Node>> roots;
};

// Kept in load order. Nothing stops a name from being loaded twice; a lookup then finds the
// earlier entry.
struct SceneList {
  std::vector<LoadedScene> loaded;
  std::string active;
  std::optional<float> hold;
};

SceneList& List() { return Global<SceneList>(); }

std::vector<LoadedScene>::iterator FindLoaded(const std::string& name) {
  std::vector<LoadedScene>& loaded = List().loaded;
  return std::ranges::find(loaded, name, &LoadedScene::name);
}

TemplatePtr ReadScene(const std::string& name, AssetStore* source) {
  return (source ? *source : Resources()).Require<Template>(Scenes::kFolder + name);
}

void Activate(const std::string& name, const Template& scene, LoadSceneMode mode) {
  SceneList& list = List();
  if (mode == LoadSceneMode::Single) {
    for (const LoadedScene& earlier : list.loaded) {
      for (const Ref<Node>& root : earlier.roots) {
        // Only a marker on the top node itself counts. A node spared here drops out of the records
        // with the clear below, so no later unload by name reaches it.
        if (root && !root->Get<DontDestroyOnLoad>()) root->Destroy();
      }
    }
    list.loaded.clear();
    list.active = name;
  }
  LoadedScene& loaded = list.loaded.emplace_back(LoadedScene{name, {}});
  for (const Node* node : scene.Root().Children()) loaded.roots.emplace_back(&node->Clone());
  // An additive load becomes active only when no scene is.
  if (list.active.empty()) list.active = name;
}

}  // namespace

// The reading is a stand-in for the engine's: it takes a few frames, whatever the size of the scene.
class SceneLoading {
 public:
  // The parameters are taken by value because the routine outlives the call that starts it; the
  // pointer keeps the template alive until activation.
  static Routine Load(std::shared_ptr<SceneOperation> operation, TemplatePtr scene, LoadSceneMode mode) {
    for (int frame = 1;; ++frame) {
      co_await NextFrame();
      // With 4 frames the progress goes 0.225, 0.45, 0.675, 0.9. The cap at 1 makes it exactly
      // kReadEnd from then on, which the test below relies on.
      const float read = kReadEnd * std::min(1.0f, static_cast<float>(frame) / Scenes::kReadFrames);
      const std::optional<float> hold = List().hold;
      // The frame count runs on during a hold: held at 0.5 and released after frame 4, the
      // progress jumps straight to 0.9.
      operation->m_Progress = hold ? std::min(read, *hold) : read;
      if (operation->m_Progress >= kReadEnd && operation->allowSceneActivation) break;
    }
    // Activation comes before Finish, so whoever sees isDone() finds the nodes in place.
    Activate(operation->sceneName(), *scene, mode);
    Finish(*operation);
  }

  // The nodes were already given up in UnloadAsync; only the completion waits for the next frame.
  static Routine Unload(std::shared_ptr<SceneOperation> operation) {
    co_await NextFrame();
    Finish(*operation);
  }

 private:
  static void Finish(SceneOperation& operation) {
    operation.m_Progress = 1;
    operation.m_Done = true;
  }
};

void Scenes::Load(const std::string& name, LoadSceneMode mode, AssetStore* source) {
  // The read comes first, so when it throws, the loaded scenes are untouched.
  Activate(name, *ReadScene(name, source), mode);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(const std::string& name, LoadSceneMode mode, AssetStore* source) {
  TemplatePtr scene;
  try {
    scene = ReadScene(name, source);
  } catch (const std::exception& error) {
    PlatformLog::Error(Format("Cannot load the scene {0}: {1}", name, error.what()));
    return nullptr;
  }
  auto operation = std::make_shared<SceneOperation>(name);
  Scene::Current().Host().StartRoutine(SceneLoading::Load(operation, std::move(scene), mode));
  return operation;
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(const std::string& name) {
  SceneList& list = List();
  const auto loaded = FindLoaded(name);
  if (loaded == list.loaded.end()) return nullptr;
  for (const Ref<Node>& root : loaded->roots) {
    if (root) root->Destroy();
  }
  list.loaded.erase(loaded);
  // With A and B loaded and A active, unloading A makes B active; unloading B as well leaves the
  // name empty.
  if (list.active == name) list.active = list.loaded.empty() ? "" : list.loaded.front().name;

  auto operation = std::make_shared<SceneOperation>(name);
  Scene::Current().Host().StartRoutine(SceneLoading::Unload(operation));
  return operation;
}

std::vector<std::string> Scenes::Loaded() {
  std::vector<std::string> names;
  for (const LoadedScene& loaded : List().loaded) names.push_back(loaded.name);
  return names;
}

bool Scenes::IsLoaded(const std::string& name) { return FindLoaded(name) != List().loaded.end(); }

std::string Scenes::Active() { return List().active; }

bool Scenes::SetActive(const std::string& name) {
  if (!IsLoaded(name)) return false;
  List().active = name;
  return true;
}

std::vector<Node*> Scenes::RootsOf(const std::string& name) {
  std::vector<Node*> roots;
  const auto loaded = FindLoaded(name);
  if (loaded == List().loaded.end()) return roots;
  for (const Ref<Node>& root : loaded->roots) {
    if (root && !root->IsDestroyed()) roots.push_back(root.Get());
  }
  return roots;
}

void Scenes::HoldReadingAt(std::optional<float> progress) { List().hold = progress; }

}  // namespace Tovane
