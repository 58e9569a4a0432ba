#include "res/kinds/AssetBundleRes.h"

#include "res/config/ProjectPathConfig.h"
#include "res/files/FileMgr.h"
#include "res/manifest/AssetDataTable.h"

namespace Tovane {
namespace {

struct OpenBundles {
  int count = 0;
};

AssetPtr<> OpenBundle(const std::string& name) {
  try {
    std::shared_ptr<Archive> archive = FileMgr::S().OpenArchive(ProjectPathConfig::AssetBundleName2Url(name));
    if (!archive) return nullptr;
    const auto bundle = std::make_shared<AssetBundle>();
    bundle->store.Mount(std::move(archive));
    return bundle;
  } catch (const std::exception& error) {
    Log::e("{0}: {1}", name, error.what());
    return nullptr;
  }
}

}  // namespace

int AssetBundleRes::activeCount() { return Global<OpenBundles>().count; }

void AssetBundleRes::OnAllocate() { m_DependResList = AssetDataTable::S().GetAllDependenciesByUrl(name()); }

AssetPtr<> AssetBundleRes::LoadAssetFor(IRes& res) {
  std::erase_if(m_Takers, [&](const Ref<IRes>& taker) { return !taker || taker.Get() == &res; });
  m_Takers.emplace_back(&res);
  return assetBundle()->store.Load(res.name());
}

bool AssetBundleRes::UnloadImage(bool flag) {
  if (assetBundle()) m_UnloadFlag = flag;
  return true;
}

bool AssetBundleRes::Open() {
  AssetPtr<> bundle = OpenBundle(name());
  if (!bundle) return Fail("Failed Load AssetBundle:" + name());
  m_UnloadFlag = true;
  ++Global<OpenBundles>().count;
  return Succeed(std::move(bundle));
}

Routine AssetBundleRes::LoadOverFrames() {
  co_await NextFrame();
  Open();
}

void AssetBundleRes::OnReleaseRes() {
  for (const Ref<IRes>& taker : std::exchange(m_Takers, {})) {
    if (taker && m_UnloadFlag) taker->SetAsset(nullptr);
  }
  --Global<OpenBundles>().count;
  SetAsset(nullptr);
}

}  // namespace Tovane
