// The one resource object for each name. It sweeps away those that nobody holds, and runs a few loads at a time.
#pragma once

#include <deque>
#include <map>

#include "core/singleton/TTetherSingleton.h"
#include "res/loading/AbstractRes.h"

namespace Tovane {

class ResMgr : public TTetherSingleton<ResMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Tools]/ResMgr"};
  static constexpr int kMaxCoroutineCount = 8;

  using EnumeratorTask = std::function<Routine()>;

  // Loads the bundle manifests.
  void InitResMgr();
  void ReloadABTable();

  // Neither loads nor counts it. Names compare without case, except for the addresses in "NetImage:" and the like.
  IRes* GetRes(const std::string& name, bool createNew = false);

  template <class R>
  R* GetRes(const std::string& name) {
    return dynamic_cast<R*>(GetRes(name));
  }

  template <class R>
  AssetPtr<R> GetAsset(const std::string& name) {
    const IRes* res = GetRes(name);
    return res ? AssetCast<R>(res->asset()) : nullptr;
  }

  int totalResCount() const { return static_cast<int>(m_ResList.size()); }
  int assetBundleCount() const;

  // Asks for a sweep in the next frame.
  void SetResMapDirty() { m_IsResMapDirty = true; }

  // Tasks start in the order they were posted.
  void PostIEnumeratorTask(IEnumeratorTask* task);

  // These two start at once, outside the limit.
  void PostIEnumerator(Routine routine) { StartRoutine(std::move(routine)); }
  void PostEnumeratorTask(const EnumeratorTask& task) { StartRoutine(task()); }

  void Dump() const;

  void OnFrame() override;

 private:
  void RemoveUnusedRes();
  void StartNextTask();
  void OnTaskFinish();

  std::map<std::string, IRes*> m_ResDictionary;
  std::vector<ResPtr> m_ResList;  // In the order they were registered.
  std::deque<Ref<IEnumeratorTask>> m_WaitingTasks;
  int m_CurrentCoroutineCount = 0;
  bool m_IsResMapDirty = false;
};

}  // namespace Tovane
