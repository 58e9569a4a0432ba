#include "res/loading/ResMgr.h"

#include <algorithm>

#include "core/log/Log.h"
#include "platform/base/Strings.h"
#include "res/kinds/AssetBundleRes.h"
#include "res/loading/ResFactory.h"
#include "res/manifest/InstalledManifests.h"

namespace Tovane {

int ResMgr::assetBundleCount() const {
  return static_cast<int>(std::ranges::count_if(
      m_ResList, [](const ResPtr& res) { return dynamic_cast<const AssetBundleRes*>(res.get()) != nullptr; }));
}

namespace {

std::string KeyOf(const std::string& name) { return name.find(':') == name.npos ? ToLower(name) : name; }

}  // namespace

void ResMgr::InitResMgr() {
  Log::i("Init[ResMgr]");
  ReloadABTable();
}

void ResMgr::ReloadABTable() { InstalledManifests::LoadInto(AssetDataTable::S()); }

IRes* ResMgr::GetRes(const std::string& name, bool createNew) {
  if (const auto known = m_ResDictionary.find(KeyOf(name)); known != m_ResDictionary.end()) return known->second;
  const ResPtr res = createNew ? ResFactory::Create(name) : nullptr;
  if (!res) return nullptr;
  m_ResList.push_back(res);
  return m_ResDictionary[KeyOf(name)] = res.get();
}

void ResMgr::PostIEnumeratorTask(IEnumeratorTask* task) {
  if (!task) return;
  m_WaitingTasks.emplace_back(task);
  StartNextTask();
}

void ResMgr::StartNextTask() {
  std::erase(m_WaitingTasks, nullptr);
  if (m_WaitingTasks.empty() || m_CurrentCoroutineCount >= kMaxCoroutineCount) return;
  IEnumeratorTask& task = *m_WaitingTasks.front();
  m_WaitingTasks.pop_front();
  ++m_CurrentCoroutineCount;
  StartRoutine(task.StartIEnumeratorTask({this, &ResMgr::OnTaskFinish}));
}

void ResMgr::OnTaskFinish() {
  --m_CurrentCoroutineCount;
  StartNextTask();
}

void ResMgr::OnFrame() {
  if (std::exchange(m_IsResMapDirty, false)) RemoveUnusedRes();
}

void ResMgr::RemoveUnusedRes() {
  for (int i = totalResCount() - 1; i >= 0; --i) {
    const ResPtr res = m_ResList[i];
    if (res->refCount() > 0 || res->resState() == eResState::kLoading || !res->ReleaseRes()) continue;
    m_ResList.erase(m_ResList.begin() + i);
    std::erase_if(m_ResDictionary, [&](const auto& entry) { return entry.second == res.get(); });
    res->Recycle2Cache();
  }
}

void ResMgr::Dump() const {
  Log::i("## BEGIN DUMP ALL AssetBundle State");
  Log::i("# ActiveCount:{0}", AssetBundleRes::activeCount());
  for (const ResPtr& res : m_ResList) {
    if (dynamic_cast<const AssetBundleRes*>(res.get())) Log::i("    #ABName:{0}", res->name());
  }
  Log::i("## END DUMP ALL AssetBundle State");
}

}  // namespace Tovane
