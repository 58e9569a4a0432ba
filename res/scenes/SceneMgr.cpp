/*
 * Loads scenes at once or over frames, from the game itself or from a bundle. A bundle scene first
 * gets a loader for its bundle, then the scene is loaded from the bundle's store, and then the
 * bundle is released through that loader. The loader stays in m_CurrentLoader until the next load
 * recycles it. Both asynchronous ways end in LoadSceneRoutine, which reports to the callback.
 */
#include "res/scenes/SceneMgr.h"

#include "core/log/Log.h"
#include "res/kinds/AssetBundleRes.h"
#include "res/kinds/AssetRes.h"
#include "res/loading/ResMgr.h"

namespace Tovane {
namespace {

constexpr char kLoaderName[] = "SceneMgr";

// The store of an open bundle. Throws DataError when it is not open.
AssetStore& OpenStore(const std::string& bundleName) {
  const AssetBundleRes* bundle = ResMgr::S().GetRes<AssetBundleRes>(bundleName);
  if (!bundle || !bundle->assetBundle()) throw DataError("Failed Load AssetBundle:" + bundleName);
  return bundle->assetBundle()->store;
}

}  // namespace

bool SceneMgr::LoadBuildInSceneSync(const std::string& sceneName, LoadSceneMode mode) {
  ReleaseCurrentLoader();
  try {
    Scenes::Load(sceneName, mode);
    return true;
  } catch (const std::exception& error) {
    Log::e("SceneManager LoadBuildInSceneSysn Failed! SceneName:{0}", sceneName);
    Log::e("{0}", error.what());
    return false;
  }
}

void SceneMgr::LoadBuildInSceneAsync(const std::string& sceneName, SceneLoaded callback, LoadSceneMode mode) {
  ReleaseCurrentLoader();
  StartRoutine(LoadSceneRoutine(sceneName, std::move(callback), mode, "", nullptr));
}

bool SceneMgr::LoadABSceneFromSync(const std::string& sceneName, LoadSceneMode mode) {
  const std::string bundleName = AssetRes::BundleNameOf(sceneName);
  // Returns before LoaderFor, so a scene without a bundle leaves the current loader in place.
  if (bundleName.empty()) return false;
  ResLoader& loader = LoaderFor(bundleName);
  try {
    // Must come before OpenStore, which throws when the bundle is not open.
    loader.LoadSync();
    Scenes::Load(sceneName, mode, &OpenStore(bundleName));
    loader.ReleaseRes(bundleName);
    return true;
  } catch (const std::exception& error) {
    Log::e("SceneManager LoadABSceneFromSync Failed! SceneName:{0}", sceneName);
    Log::e("{0}", error.what());
    // The bundle is released on failure as well; the loader itself stays current.
    loader.ReleaseRes(bundleName);
    return false;
  }
}

void SceneMgr::LoadABSceneAsync(const std::string& sceneName, SceneLoaded callback, LoadSceneMode mode) {
  const std::string bundleName = AssetRes::BundleNameOf(sceneName);
  if (bundleName.empty()) {
    if (callback) callback(sceneName, false);
    return;
  }
  ResLoader& loader = LoaderFor(bundleName);
  // The callback is given no result, so a bundle that failed to open shows up only when the
  // routine calls OpenStore. The captured reference goes on to the routine, which releases the
  // bundle through that same loader even if m_CurrentLoader has changed by then.
  loader.LoadAsync({this, [this, sceneName, callback, mode, bundleName, held = Ref<ResLoader>(&loader)] {
                      StartRoutine(LoadSceneRoutine(sceneName, callback, mode, bundleName, held));
                    }});
}

void SceneMgr::ReleaseCurrentLoader() {
  if (m_CurrentLoader) m_CurrentLoader->Recycle2Cache();
  m_CurrentLoader = nullptr;
}

// The new loader is given the bundle before the old one is recycled. The returned reference relies
// on m_CurrentLoader, so it is good only until the next release of the current loader.
ResLoader& SceneMgr::LoaderFor(const std::string& bundleName) {
  Ref<ResLoader> loader = ResLoader::Allocate(kLoaderName);
  loader->Add2Load(bundleName);
  ReleaseCurrentLoader();
  m_CurrentLoader = loader;
  return *loader;
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
Routine SceneMgr::LoadSceneRoutine(std::string sceneName, SceneLoaded callback, LoadSceneMode mode,
                                   std::string bundleName, Ref<ResLoader> loader) {
  const bool fromBundle = !bundleName.empty();
  std::shared_ptr<SceneOperation> operation;
  try {
    operation = Scenes::LoadAsync(sceneName, mode, fromBundle ? &OpenStore(bundleName) : nullptr);
  } catch (const std::exception& error) {
    // The operation stays null after a throw, so the wait is skipped and the callback still gets
    // its false.
    Log::e("{0}", error.what());
  }
  if (operation) co_await WaitUntil([&operation] { return operation->isDone(); });

  const bool done = operation && operation->isDone();
  if (!done && fromBundle) Log::e("SceneManager LoadABSceneAsync Not Done! SceneName:{0}", sceneName);
  if (!done && !fromBundle) Log::e("SceneManager LoadBuindInSceneAsync Not Done! SceneName:{0}", sceneName);
  // Released only after the wait, since the scene is still being read from the bundle until then,
  // and before the callback, which may itself start another scene load.
  if (fromBundle && loader) loader->ReleaseRes(bundleName);
  if (callback) callback(sceneName, done);
}

}  // namespace Tovane
