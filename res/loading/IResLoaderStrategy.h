// Hears from a loader as each resource finishes, in the overload of its kind, and when all are done.
#pragma once

namespace Tovane {

class AbstractRes;
class AssetBundleRes;
class AssetRes;
class InternalRes;
class ResLoader;

// Override the ones that matter.
class IResLoaderStrategy {
 public:
  virtual ~IResLoaderStrategy() = default;

  virtual void OnAllTaskFinish(ResLoader&) {}

  // Only after a success.
  virtual void OnSyncLoadFinish(ResLoader&, AbstractRes&) {}
  virtual void OnSyncLoadFinish(ResLoader&, AssetBundleRes&) {}
  virtual void OnSyncLoadFinish(ResLoader&, AssetRes&) {}
  virtual void OnSyncLoadFinish(ResLoader&, InternalRes&) {}

  // After a failure too.
  virtual void OnAsyncLoadFinish(ResLoader&, AbstractRes&) {}
  virtual void OnAsyncLoadFinish(ResLoader&, AssetBundleRes&) {}
  virtual void OnAsyncLoadFinish(ResLoader&, AssetRes&) {}
  virtual void OnAsyncLoadFinish(ResLoader&, InternalRes&) {}
};

class DefaultLoaderStrategy : public IResLoaderStrategy {};

}  // namespace Tovane
