/*
 * Runs the check and the update over all added packages and sums up their progress. CheckUpdate
 * starts every package's check at once and counts the answers, while StartUpdate goes through the
 * packages one after another, each finished one starting the next. Both share one busy flag, so a
 * call to either is ignored, callback included, while one of them runs. The check has to come
 * first, as it fills the lists that needUpdate reads.
 */
#include "res/update/ResUpdateMgr.h"

#include "res/download/WWWDownloader.h"

namespace Tovane {

ResPackageHandler& ResUpdateMgr::ResPackageWrap::handler() {
  // Created at first use, with its own copy of the package.
  if (!m_Handler) m_Handler = std::make_unique<ResPackageHandler>(*m_Package);
  return *m_Handler;
}

void ResUpdateMgr::AddPackage(std::shared_ptr<ResPackage> package, PackageListener listener) {
  if (package) m_UpdatePackageList.push_back({std::move(package), std::move(listener), nullptr});
}

void ResUpdateMgr::CheckUpdate(Result callback) {
  if (m_IsUpdateing) return;
  m_IsUpdateing = true;
  m_OnCheckUpdateListener = std::move(callback);
  if (m_UpdatePackageList.empty()) return EndCheck();
  // Reset before the loop, since an answer may arrive while the checks are still being started.
  m_CheckFinishCount = 0;
  for (ResPackageWrap& wrap : m_UpdatePackageList) wrap.handler().CheckUpdateList({this, &ResUpdateMgr::OnCheckAnswer});
}

void ResUpdateMgr::OnCheckAnswer(ResPackageHandler&) {
  // The answers are counted against the list, so its length must not change during a check.
  if (++m_CheckFinishCount == std::ssize(m_UpdatePackageList)) EndCheck();
}

void ResUpdateMgr::EndCheck() {
  // The flag falls and the listener is taken out before the call, so the listener may call
  // StartUpdate directly. It receives true when there is something to fetch.
  m_IsUpdateing = false;
  std::exchange(m_OnCheckUpdateListener, nullptr)(needUpdate());
}

void ResUpdateMgr::StartUpdate(Result callback) {
  if (m_IsUpdateing) return;
  m_IsUpdateing = true;
  m_OnUpdateListener = std::move(callback);
  // With nothing listed, the update ends at once and reports success.
  if (!needUpdate()) return EndUpdate();
  // StartNextPackage raises the index before using it, so -1 leads to package 0.
  m_UpdateIndex = -1;
  StartNextPackage();
}

void ResUpdateMgr::StartNextPackage() {
  while (++m_UpdateIndex < std::ssize(m_UpdatePackageList)) {
    ResPackageHandler& handler = m_UpdatePackageList[m_UpdateIndex].handler();
    // Returns after starting one package; OnPackageUpdated takes up the loop from the same index.
    // Packages with nothing to fetch are passed over, and their listeners hear nothing.
    if (handler.needUpdate()) return handler.StartUpdate({this, &ResUpdateMgr::OnPackageUpdated});
  }
  EndUpdate();
}

void ResUpdateMgr::OnPackageUpdated(ResPackageHandler&) {
  ResPackageWrap& wrap = m_UpdatePackageList.at(m_UpdateIndex);
  wrap.m_Listener(*wrap.m_Package, RES_UPDATE_EVENT_FINISH);
  StartNextPackage();
}

void ResUpdateMgr::EndUpdate() {
  m_IsUpdateing = false;
  m_UpdateIndex = -1;
  // True when no package has anything left to fetch.
  std::exchange(m_OnUpdateListener, nullptr)(!needUpdate());
}

void ResUpdateMgr::Clear() {
  m_UpdatePackageList.clear();
  m_OnCheckUpdateListener = nullptr;
  m_OnUpdateListener = nullptr;
}

// Adds up one figure of every handler. Asking for a handler may create it, so this and the sums
// built on it are not const.
template <class T>
T ResUpdateMgr::Sum(T (ResPackageHandler::*measure)() const) {
  T total{};
  for (ResPackageWrap& wrap : m_UpdatePackageList) total += (wrap.handler().*measure)();
  return total;
}

bool ResUpdateMgr::needUpdate() {
  return std::ranges::any_of(m_UpdatePackageList, [](ResPackageWrap& wrap) { return wrap.handler().needUpdate(); });
}

int ResUpdateMgr::needUpdateFileCount() { return Sum(&ResPackageHandler::needUpdateFileCount); }
float ResUpdateMgr::needUpdateFileSize() { return Sum(&ResPackageHandler::needUpdateFileSize); }
int ResUpdateMgr::alreadyUpdateFileCount() { return Sum(&ResPackageHandler::alreadyUpdateFileCount); }

float ResUpdateMgr::alreadyUpdateFileSize() {
  if (m_UpdatePackageList.empty()) return 0;
  // Handlers count finished bundles only, so the bytes of the download in progress are added to
  // keep the figure moving.
  return Sum(&ResPackageHandler::alreadyUpdateFileSize) + static_cast<float>(WWWDownloader::S().alreadyDownloadSize());
}

ResPackageHandler* ResUpdateMgr::currentUpdateHandler() {
  // A check raises the busy flag too, but EndUpdate has put the index back to -1, so a check after
  // an update yields null here.
  if (!m_IsUpdateing || m_UpdateIndex < 0 || m_UpdateIndex >= std::ssize(m_UpdatePackageList)) return nullptr;
  return &m_UpdatePackageList[m_UpdateIndex].handler();
}

}  // namespace Tovane
