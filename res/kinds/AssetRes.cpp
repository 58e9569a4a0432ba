#include "res/kinds/AssetRes.h"

#include "core/log/Log.h"
#include "res/kinds/AssetBundleRes.h"
#include "res/loading/ResMgr.h"
#include "res/manifest/AssetDataTable.h"

namespace Tovane {

void AssetRes::OnAllocate() { m_BundleName = BundleNameOf(name()); }

std::string AssetRes::BundleNameOf(const std::string& assetName) {
  const AssetData* listed = AssetDataTable::S().GetAssetData(assetName);
  if (!listed) {
    Log::e("Not Find AssetData For Asset:{0}", assetName);
    return "";
  }
  std::string bundleName = AssetDataTable::S().GetAssetBundleName(assetName, listed->m_AbIndex);
  if (bundleName.empty()) Log::e("Not Find AssetBundle In Config:{0}", listed->m_AbIndex);
  return bundleName;
}

std::vector<std::string> AssetRes::GetDependResList() const {
  return m_BundleName.empty() ? std::vector<std::string>() : std::vector{m_BundleName};
}

AssetBundleRes* AssetRes::FindOpenBundle() const {
  AssetBundleRes* bundle = ResMgr::S().GetRes<AssetBundleRes>(m_BundleName);
  if (bundle && bundle->assetBundle()) return bundle;
  Log::e("Failed to Load Asset, Not Find AssetBundleImage:{0}", m_BundleName);
  return nullptr;
}

bool AssetRes::LoadSync() {
  AssetBundleRes* bundle = CanLoad() ? FindOpenBundle() : nullptr;
  return bundle && Finish(bundle->LoadAssetFor(*this));
}

void AssetRes::LoadAsync() {
  if (CanLoad()) PostLoadTask();
}

Routine AssetRes::LoadOverFrames() {
  AssetBundleRes* bundle = FindOpenBundle();
  if (!bundle) co_return OnResLoadFaild();

  HoldDependRes();
  co_await NextFrame();
  AssetPtr<> loaded = IsWanted() ? bundle->LoadAssetFor(*this) : nullptr;
  UnHoldDependRes();
  if (!IsWanted()) co_return OnResLoadFaild();
  Finish(std::move(loaded));
}

bool AssetRes::Finish(AssetPtr<> asset) {
  return asset ? Succeed(std::move(asset)) : Fail("Failed Load Asset:" + name());
}

}  // namespace Tovane
