// A bundle that the manifest lists: a zip of assets, downloaded or packaged.
#pragma once

#include "platform/assets/AssetStore.h"
#include "res/loading/PooledRes.h"

namespace Tovane {

// An open bundle.
struct AssetBundle : Asset {
  mutable AssetStore store;
};

class AssetBundleRes : public PooledRes<AssetBundleRes> {
 public:
  // How many are open.
  static int activeCount();

  void OnAllocate();

  AssetPtr<AssetBundle> assetBundle() const { return AssetCast<AssetBundle>(asset()); }

  // Gives `res` its asset out of this open bundle; null when it is missing or malformed.
  AssetPtr<> LoadAssetFor(IRes& res);

  bool LoadSync() override { return CheckLoadAble() && Open(); }
  void LoadAsync() override { PostLoadTask(); }
  std::vector<std::string> GetDependResList() const override { return m_DependResList; }
  bool UnloadImage(bool flag) override;

 private:
  bool Open();
  Routine LoadOverFrames() override;
  void OnReleaseRes() override;

  std::vector<std::string> m_DependResList;
  std::vector<Ref<IRes>> m_Takers;  // The resources whose assets came out of the open bundle.
  bool m_UnloadFlag = true;         // Whether they lose them when it closes.
};

}  // namespace Tovane
