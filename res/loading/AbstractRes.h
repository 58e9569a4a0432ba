// Anything that is loaded by name: a state, an asset, a count of owners and listeners that wait for the load to end.
// The kinds in res/kinds say how it is loaded. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pool/ObjectPool.h"
#include "platform/assets/Asset.h"
#include "platform/base/Signal.h"
#include "platform/base/Value.h"
#include "platform/scene/Routine.h"
#include "res/loading/RefCounter.h"

namespace Tovane {

class AbstractRes;
class IResLoaderStrategy;
class ResLoader;

using IRes = AbstractRes;
using ResPtr = std::shared_ptr<AbstractRes>;
using ResListener = Callback<void(bool success, IRes& res)>;

enum class eResState : int16_t { kWaiting = 0, kLoading = 1, kReady = 2, kDisposing = 4 };

inline bool isReady(eResState state) { return state == eResState::kReady; }

// Work for the resource manager's queue.
class IEnumeratorTask : public Object {
 public:
  // The routine calls `finishCallback` once, when it ends.
  virtual Routine StartIEnumeratorTask(Action finishCallback) = 0;
};

class AbstractRes : public IEnumeratorTask,
                    public RefCounter,
                    public ICacheAble,
                    public std::enable_shared_from_this<AbstractRes> {
 public:
  explicit AbstractRes(std::string name = "") : m_Name(std::move(name)) {}

  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  const AssetPtr<>& asset() const { return m_Asset; }
  void SetAsset(AssetPtr<> asset) { m_Asset = std::move(asset); }
  virtual Value rawAsset() const { return {}; }

  eResState resState() const { return m_ResState; }
  void SetResState(eResState state);  // kReady tells the listeners.
  float progress() const;

  // A listener runs once, when the load ends, or at once when the resource is ready. The users' go before the loaders'.
  void RegisteResListener(const ResListener& listener) { Listen(m_ResListener, listener); }
  void UnRegisteResListener(const ResListener& listener) { m_ResListener.Remove(listener); }
  void LoaderRegisteListener(const ResListener& listener) { Listen(m_LoaderListener, listener); }
  void LoaderUnRegisteListener(const ResListener& listener) { m_LoaderListener.Remove(listener); }

  // A load starts only from kWaiting.
  virtual bool LoadSync() { return false; }
  virtual void LoadAsync() {}

  // Back to kWaiting; the listeners hear of the failure.
  void OnResLoadFaild();

  virtual std::vector<std::string> GetDependResList() const { return {}; }
  bool IsDependResLoadFinish() const { return !FindUnreadyDependency(); }
  std::optional<std::string> FindUnreadyDependency() const;

  // True when the resource is a bundle, which its loader may let go of once the assets are out.
  virtual bool UnloadImage(bool /*flag*/) { return false; }

  // Drops the listeners and the asset. False while a load runs.
  bool ReleaseRes();

  // Each calls the strategy's overload for the resource's own kind.
  virtual void AcceptLoaderStrategySync(ResLoader& loader, IResLoaderStrategy& strategy);
  virtual void AcceptLoaderStrategyAsync(ResLoader& loader, IResLoaderStrategy& strategy);

  virtual void Recycle2Cache() {}
  void OnCacheReset() override;
  Routine StartIEnumeratorTask(Action finishCallback) override;

 protected:
  bool CheckLoadAble() const { return m_ResState == eResState::kWaiting; }

  // The usual LoadAsync: turns kLoading and queues LoadOverFrames, which ends in Succeed or Fail. A load that nobody
  // wants any more when its turn comes fails quietly.
  void PostLoadTask();
  virtual Routine LoadOverFrames();
  bool IsWanted() const { return refCount() > 0; }

  // They return true and false, for LoadSync.
  bool Succeed(AssetPtr<> asset);
  bool Fail(const std::string& error);

  void HoldDependRes() const { ForEachDependency(&RefCounter::AddRef); }
  void UnHoldDependRes() const { ForEachDependency(&RefCounter::SubRef); }

  virtual float CalculateProgress() const { return 0; }
  virtual void OnReleaseRes() { m_Asset.reset(); }
  void OnZeroRef() override;

 private:
  using Listeners = Signal<bool, IRes&>;

  void Listen(Listeners& listeners, const ResListener& listener);
  void Notify(bool success);
  void ForEachDependency(void (RefCounter::*change)()) const;

  std::string m_Name;
  eResState m_ResState = eResState::kWaiting;
  AssetPtr<> m_Asset;
  Listeners m_ResListener, m_LoaderListener;
};

}  // namespace Tovane
