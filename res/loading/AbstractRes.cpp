/*
 * Moves a resource between waiting, loading and ready and tells its listeners how a load ended.
 * PostLoadTask marks it as loading and queues it; StartIEnumeratorTask then awaits the subclass's
 * LoadOverFrames, whose outcome arrives through Succeed, Fail or OnResLoadFaild.
 */
#include "res/loading/AbstractRes.h"

#include "core/log/Log.h"
#include "res/loading/IResLoaderStrategy.h"
#include "res/loading/ResMgr.h"

namespace Tovane {

using enum eResState;

void AbstractRes::SetResState(eResState state) {
  m_ResState = state;
  if (state == kReady) Notify(true);
}

float AbstractRes::progress() const {
  if (m_ResState == kLoading) return CalculateProgress();
  return m_ResState == kReady ? 1 : 0;
}

void AbstractRes::OnResLoadFaild() {
  m_ResState = kWaiting;
  Notify(false);
}

std::optional<std::string> AbstractRes::FindUnreadyDependency() const {
  for (const std::string& name : GetDependResList()) {
    const IRes* dependency = ResMgr::S().GetRes(name);
    // A dependency that ResMgr does not hold counts as unready too.
    if (!dependency || !isReady(dependency->resState())) return name;
  }
  return std::nullopt;
}

bool AbstractRes::ReleaseRes() {
  // The listeners go even when the release is then refused, so a load still running no longer
  // reports to them.
  m_ResListener.Clear();
  m_LoaderListener.Clear();
  if (m_ResState == kLoading) return false;
  if (m_ResState == kReady) OnReleaseRes();
  m_ResState = kWaiting;
  return true;
}

void AbstractRes::AcceptLoaderStrategySync(ResLoader& loader, IResLoaderStrategy& strategy) {
  strategy.OnSyncLoadFinish(loader, *this);
}

void AbstractRes::AcceptLoaderStrategyAsync(ResLoader& loader, IResLoaderStrategy& strategy) {
  strategy.OnAsyncLoadFinish(loader, *this);
}

void AbstractRes::OnCacheReset() {
  m_Name.clear();
  m_ResListener.Clear();
  ResetRefCount();
}

Routine AbstractRes::StartIEnumeratorTask(Action finishCallback) {
  // The resource may have become unwanted while it was queued; it then goes back to waiting, and
  // its listeners hear of a failure.
  if (m_ResState == kLoading && IsWanted()) {
    co_await LoadOverFrames();
  } else if (m_ResState == kLoading) {
    OnResLoadFaild();
  }
  finishCallback();
}

void AbstractRes::PostLoadTask() {
  if (!CheckLoadAble()) return;
  // Set before posting, because StartIEnumeratorTask skips a resource that is not loading.
  m_ResState = kLoading;
  ResMgr::S().PostIEnumeratorTask(this);
}

Routine AbstractRes::LoadOverFrames() {
  OnResLoadFaild();
  co_return;
}

bool AbstractRes::Succeed(AssetPtr<> asset) {
  // Stored before the state changes, since SetResState notifies at once and a listener may read
  // the asset.
  m_Asset = std::move(asset);
  SetResState(kReady);
  return true;
}

bool AbstractRes::Fail(const std::string& error) {
  Log::e("{0}", error);
  OnResLoadFaild();
  return false;
}

void AbstractRes::OnZeroRef() {
  // While loading, ReleaseRes would return false but still drop the listeners, so it is not
  // called.
  if (m_ResState != kLoading) ReleaseRes();
}

void AbstractRes::Listen(Listeners& listeners, const ResListener& listener) {
  // A ready resource answers within the call and does not store the listener.
  if (m_ResState == kReady) {
    listener(true, *this);
  } else {
    listeners.Add(listener);
  }
}

// Both lists are emptied first, since a listener may release the resource or start another load of it.
void AbstractRes::Notify(bool success) {
  const Listeners users = std::exchange(m_ResListener, {});
  const Listeners loaders = std::exchange(m_LoaderListener, {});
  users.CallGuarded(success, *this);
  loaders.CallGuarded(success, *this);
}

void AbstractRes::ForEachDependency(void (RefCounter::*change)()) const {
  for (const std::string& name : GetDependResList()) {
    if (IRes* dependency = ResMgr::S().GetRes(name)) (dependency->*change)();
  }
}

}  // namespace Tovane
