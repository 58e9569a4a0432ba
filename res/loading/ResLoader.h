// One owner's hold on resources. It loads them, each after what it depends on, and lets go of them together.
//
//   ScopedResLoader m_Loader{"WinPanel"};
//   TemplatePtr panel = m_Loader->LoadSync<Template>("Resources/UI/Panels/WinPanel");
//
// A name is "Resources/" and a built-in resource's, the bare name of an asset in a bundle, or "NetImage:" or
// "NetText:" and an address.
#pragma once

#include <deque>

#include "res/loading/AbstractRes.h"
#include "res/loading/DisposableObject.h"
#include "res/loading/IResLoaderStrategy.h"

namespace Tovane {

class ResLoader : public Object, public DisposableObject, public ICacheAble {
 public:
  // The reference turns null at Recycle2Cache. The strategy must outlast the loader.
  static Ref<ResLoader> Allocate(std::string name = "", IResLoaderStrategy* strategy = nullptr);
  static int activeResLoaderCount();

  // Releases everything and goes back to the pool.
  void Recycle2Cache();

  const std::string& loaderName() const { return m_LoaderName; }
  void SetStrategy(IResLoaderStrategy* strategy);

  // Holds the resource and queues it, last or first. False, and no call of the listener, for a name of no known kind.
  bool Add2Load(const std::string& name, const ResListener& listener = nullptr, bool lastOrder = true);
  void Add2Load(const std::vector<std::string>& names);

  // Loads whatever is queued.
  void LoadSync();

  // Queues one more first. Null when it could not be loaded or is no T.
  AssetPtr<> LoadSync(const std::string& name);
  template <class T>
  AssetPtr<T> LoadSync(const std::string& name) {
    return AssetCast<T>(LoadSync(name));
  }

  // Calls back once every queued resource is ready or has failed; at once when none is queued.
  void LoadAsync(Action listener = nullptr);

  float progress() const;
  bool IsAllResLoadSuccess() const;

  void ReleaseRes(const std::string& name);
  void ReleaseRes(const std::vector<std::string>& names);
  void ReleaseAllRes();

  // Lets go of the bundles only. With `flag`, closing one also takes away the assets that came out of it.
  void UnloadImage(bool flag);

  void Dispose() override;
  void OnCacheReset() override;

  void Dump() const;
  static void DumpAllResLoaderState();

 private:
  struct CallBackWrap {
    Ref<IRes> res;
    ResListener listener;
  };

  bool Holds(const IRes& res) const;
  int LoadingCount() const { return static_cast<int>(m_WaitLoadList.size() + m_InFlight.size()); }
  void Listen(IRes& res, const ResListener& listener);
  void LetGo(IRes& res);

  void DoLoadAsync();
  IRes* TakeNextToLoad();
  void StartLoad(IRes& res);
  void OnResLoadFinish(bool success, IRes& res);
  void GoOnLoading();
  ResListener FinishHandler() { return {this, &ResLoader::OnResLoadFinish}; }

  std::string m_LoaderName;
  IResLoaderStrategy* m_Strategy = nullptr;
  std::vector<ResPtr> m_ResArray;    // Each counts one reference.
  std::deque<IRes*> m_WaitLoadList;  // Those of them whose load has not begun,
  std::vector<IRes*> m_InFlight;     // and those whose end this loader waits for.
  std::vector<CallBackWrap> m_CallbackRecardList;
  Action m_Listener;
};

using IResLoader = ResLoader;

// A loader for as long as this lives. It is taken from the pool when it is first used.
class ScopedResLoader {
 public:
  explicit ScopedResLoader(std::string name, IResLoaderStrategy* strategy = nullptr)
      : m_Name(std::move(name)), m_Strategy(strategy) {}
  ScopedResLoader(const ScopedResLoader&) = delete;
  ~ScopedResLoader() { Recycle(); }

  ResLoader& operator*() { return *(m_Loader ? m_Loader : m_Loader = ResLoader::Allocate(m_Name, m_Strategy)); }
  ResLoader* operator->() { return &**this; }

  void Recycle() {
    if (m_Loader) m_Loader->Recycle2Cache();
  }

 private:
  std::string m_Name;
  IResLoaderStrategy* m_Strategy;
  Ref<ResLoader> m_Loader;
};

}  // namespace Tovane
