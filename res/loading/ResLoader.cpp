#include "res/loading/ResLoader.h"

#include "core/log/Log.h"
#include "platform/base/Reversed.h"
#include "res/loading/ResMgr.h"

namespace Tovane {
namespace {

struct ActiveLoaders : std::vector<std::shared_ptr<ResLoader>> {};

void AskForSweep() {
  if (ResMgr* manager = ResMgr::Existing()) manager->SetResMapDirty();
}

}  // namespace

Ref<ResLoader> ResLoader::Allocate(std::string name, IResLoaderStrategy* strategy) {
  const std::shared_ptr<ResLoader> loader = ObjectPool<ResLoader>::S().Allocate();
  loader->m_LoaderName = std::move(name);
  loader->SetStrategy(strategy);
  Global<ActiveLoaders>().push_back(loader);
  return loader.get();
}

int ResLoader::activeResLoaderCount() { return static_cast<int>(Global<ActiveLoaders>().size()); }

void ResLoader::Recycle2Cache() {
  ActiveLoaders& active = Global<ActiveLoaders>();
  const auto self = std::ranges::find(active, this, &std::shared_ptr<ResLoader>::get);
  if (self != active.end()) ObjectPool<ResLoader>::S().Recycle(*self);
}

void ResLoader::OnCacheReset() {
  std::erase_if(Global<ActiveLoaders>(), [this](const auto& loader) { return loader.get() == this; });
  ReleaseAllRes();
}

void ResLoader::Dispose() {
  ReleaseAllRes();
  DisposableObject::Dispose();
}

void ResLoader::SetStrategy(IResLoaderStrategy* strategy) {
  m_Strategy = strategy ? strategy : &Global<DefaultLoaderStrategy>();
}

bool ResLoader::Add2Load(const std::string& name, const ResListener& listener, bool lastOrder) {
  if (name.empty()) {
    Log::e("Res Name Is Null.");
    return false;
  }
  IRes* res = ResMgr::S().GetRes(name, true);
  if (!res) return false;

  if (!Holds(*res)) {
    for (const std::string& dependency : res->GetDependResList()) Add2Load(dependency);
    res->AddRef();
    m_ResArray.push_back(res->shared_from_this());
    if (!isReady(res->resState()))
      m_WaitLoadList.insert(lastOrder ? m_WaitLoadList.end() : m_WaitLoadList.begin(), res);
  }
  // Last, because the listener of a ready resource runs at once and may recycle this loader.
  Listen(*res, listener);
  return true;
}

void ResLoader::Add2Load(const std::vector<std::string>& names) {
  for (const std::string& name : Reversed(names)) Add2Load(name);
}

bool ResLoader::Holds(const IRes& res) const { return std::ranges::count(m_ResArray, &res, &ResPtr::get) > 0; }

void ResLoader::Listen(IRes& res, const ResListener& listener) {
  if (listener && !isReady(res.resState())) m_CallbackRecardList.push_back({&res, listener});
  res.RegisteResListener(listener);
}

void ResLoader::LoadSync() {
  while (!m_WaitLoadList.empty()) {
    IRes& res = *m_WaitLoadList.front();
    m_WaitLoadList.pop_front();
    if (res.LoadSync()) res.AcceptLoaderStrategySync(*this, *m_Strategy);
  }
  m_Strategy->OnAllTaskFinish(*this);
}

AssetPtr<> ResLoader::LoadSync(const std::string& name) {
  Add2Load(name);
  LoadSync();
  if (const IRes* res = ResMgr::S().GetRes(name)) return res->asset();
  Log::e("Failed to Load Res:{0}", name);
  return nullptr;
}

void ResLoader::LoadAsync(Action listener) {
  m_Listener = std::move(listener);
  DoLoadAsync();
}

// A load may end inside the call that starts it, and so enter here again.
void ResLoader::DoLoadAsync() {
  const Ref<ResLoader> thisUse = this;
  while (IRes* res = thisUse ? TakeNextToLoad() : nullptr) {
    if (!isReady(res->resState())) StartLoad(*res);
  }
  if (thisUse && LoadingCount() == 0) std::exchange(m_Listener, nullptr)();
}

// With nothing in flight, a dependency that is still missing will never come: then the first in line goes, to fail.
IRes* ResLoader::TakeNextToLoad() {
  auto next = std::ranges::find_if(m_WaitLoadList, &IRes::IsDependResLoadFinish);
  if (next == m_WaitLoadList.end() && m_InFlight.empty()) next = m_WaitLoadList.begin();
  if (next == m_WaitLoadList.end()) return nullptr;
  IRes* res = *next;
  m_WaitLoadList.erase(next);
  return res;
}

void ResLoader::StartLoad(IRes& res) {
  m_InFlight.push_back(&res);
  res.LoaderRegisteListener(FinishHandler());
  if (const auto missing = res.FindUnreadyDependency()) {
    Log::e("Failed to Load Asset, Not Find AssetBundleImage:{0}", *missing);
  } else {
    res.LoadAsync();
  }
  const bool neverStarted = res.resState() == eResState::kWaiting && std::ranges::count(m_InFlight, &res) > 0;
  if (neverStarted) res.OnResLoadFaild();
}

void ResLoader::OnResLoadFinish(bool, IRes& res) {
  if (std::erase(m_InFlight, &res) == 0) return;
  res.AcceptLoaderStrategyAsync(*this, *m_Strategy);
  GoOnLoading();
}

void ResLoader::GoOnLoading() {
  if (LoadingCount() > 0) return DoLoadAsync();
  m_CallbackRecardList.clear();
  m_Strategy->OnAllTaskFinish(*this);
  std::exchange(m_Listener, nullptr)();
}

float ResLoader::progress() const {
  if (m_WaitLoadList.empty()) return 1;
  auto done = static_cast<float>(std::ssize(m_ResArray) - LoadingCount());
  for (const IRes* res : m_WaitLoadList) done += res->progress();
  return done / static_cast<float>(m_ResArray.size());
}

bool ResLoader::IsAllResLoadSuccess() const {
  return std::ranges::all_of(m_ResArray, [](const ResPtr& res) { return isReady(res->resState()); });
}

void ResLoader::ReleaseRes(const std::string& name) {
  IRes* res = ResMgr::S().GetRes(name);
  if (res && Holds(*res)) LetGo(*res);
}

void ResLoader::ReleaseRes(const std::vector<std::string>& names) {
  for (const std::string& name : Reversed(names)) ReleaseRes(name);
}

void ResLoader::LetGo(IRes& res) {
  const bool wasWaiting = std::erase(m_WaitLoadList, &res) > 0;
  const bool wasInFlight = std::erase(m_InFlight, &res) > 0;
  if (wasWaiting && LoadingCount() == 0) m_Listener = nullptr;

  res.LoaderUnRegisteListener(FinishHandler());
  res.SubRef();
  std::erase(m_ResArray, res.shared_from_this());
  AskForSweep();
  if (wasInFlight) GoOnLoading();  // Its end will not reach this loader any more.
}

void ResLoader::ReleaseAllRes() {
  if (TetherSingleton::isApplicationQuit()) return;
  m_Listener = nullptr;
  m_WaitLoadList.clear();
  m_InFlight.clear();
  for (const ResPtr& res : std::exchange(m_ResArray, {})) {
    res->LoaderUnRegisteListener(FinishHandler());
    res->SubRef();
  }
  AskForSweep();
  for (const CallBackWrap& each : std::exchange(m_CallbackRecardList, {})) {
    if (each.res) each.res->UnRegisteResListener(each.listener);
  }
}

void ResLoader::UnloadImage(bool flag) {
  const std::vector<ResPtr> held = m_ResArray;
  for (const ResPtr& res : Reversed(held)) {
    if (!Holds(*res) || !res->UnloadImage(flag)) continue;
    std::erase_if(m_CallbackRecardList, [&](const CallBackWrap& each) {
      if (each.res.Get() == res.get()) res->UnRegisteResListener(each.listener);
      return each.res.Get() == res.get();
    });
    LetGo(*res);
  }
}

void ResLoader::Dump() const {
  for (const ResPtr& res : m_ResArray) Log::i("{0}", res->name());
}

void ResLoader::DumpAllResLoaderState() {
  Log::i("## BEGIN DUMP ALL ResLoader State");
  Log::i("# ActiveCount:{0}", activeResLoaderCount());
  for (const auto& loader : Global<ActiveLoaders>()) Log::i("    #LoaderName:{0}", loader->loaderName());
  Log::i("## END DUMP ALL ResLoader State");
}

}  // namespace Tovane
