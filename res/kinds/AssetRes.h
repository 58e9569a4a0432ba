// An asset, or a scene, inside a bundle that the manifest names.
#pragma once

#include "res/loading/PooledRes.h"

namespace Tovane {

class AssetRes : public PooledRes<AssetRes> {
 public:
  void OnAllocate();

  // The bundle that the manifest gives for the asset; empty, with an error logged, when it lists neither the asset nor
  // its bundle.
  static std::string BundleNameOf(const std::string& assetName);

  // Empty when the manifest names none; the asset then never loads.
  const std::string& assetBundleName() const { return m_BundleName; }

  bool LoadSync() override;
  void LoadAsync() override;
  std::vector<std::string> GetDependResList() const override;

 protected:
  bool CanLoad() const { return CheckLoadAble() && !m_BundleName.empty(); }

  // Logs it when the bundle is not open.
  AssetBundleRes* FindOpenBundle() const;

 private:
  bool Finish(AssetPtr<> asset);
  Routine LoadOverFrames() override;

  std::string m_BundleName;
};

// It has no asset: it is ready when its bundle is open.
class SceneRes : public PooledRes<SceneRes, AssetRes> {
 public:
  bool LoadSync() override { return CanLoad() && FindOpenBundle() && Succeed(nullptr); }
  void LoadAsync() override { LoadSync(); }
};

}  // namespace Tovane
