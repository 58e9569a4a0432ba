// What makes pools and loaders fit the interface.
#pragma once

#include "core/pool/SceneObjectPool.h"
#include "core/singleton/TSingleton.h"
#include "res/loading/IResLoaderStrategy.h"

namespace Tovane {

// Pooled items stay active; their layer alone hides them.
class UIPoolStrategy : public TSingleton<UIPoolStrategy>, public ISceneObjectPoolStrategy {
 public:
  void ProcessContainer(Node& container) override { OnRecycle(container); }
  void OnAllocate(Node& instance) override;
  void OnRecycle(Node& instance) override;
};

// Makes a loader follow each bundle with all of the bundle's assets.
class UILoaderStrategy : public TSingleton<UILoaderStrategy>, public IResLoaderStrategy {
 public:
  using IResLoaderStrategy::OnAsyncLoadFinish;
  using IResLoaderStrategy::OnSyncLoadFinish;

  void OnSyncLoadFinish(ResLoader& loader, AssetBundleRes& res) override;
  void OnAsyncLoadFinish(ResLoader& loader, AssetBundleRes& res) override { OnSyncLoadFinish(loader, res); }
};

}  // namespace Tovane
