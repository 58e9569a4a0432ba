#include "res/loading/ResFactory.h"

#include "core/log/Log.h"
#include "platform/base/Reversed.h"
#include "res/download/HotUpdateRes.h"
#include "res/kinds/AssetBundleRes.h"
#include "res/kinds/AssetRes.h"
#include "res/kinds/InternalRes.h"
#include "res/kinds/LocalAudioRes.h"
#include "res/kinds/NetImageRes.h"
#include "res/kinds/NetTextRes.h"
#include "res/manifest/AssetDataTable.h"

namespace Tovane::ResFactory {
namespace {

class ResCreatorWrap final : public IResCreatorWrap {
 public:
  ResCreatorWrap(std::string key, ResCreator creator) : m_Key(std::move(key)), m_Creator(std::move(creator)) {}

  bool CheckResType(const std::string& name) const override { return name.starts_with(m_Key); }
  ResPtr CreateRes(const std::string& name) const override { return m_Creator(name); }

 private:
  std::string m_Key;
  ResCreator m_Creator;
};

class Creators {
 public:
  Creators() {
    Log::i("Init[ResFactory]");
    ObjectPool<AssetBundleRes>::S().SetMaxCacheCount(20);
    ObjectPool<AssetRes>::S().SetMaxCacheCount(40);
    AddKind<InternalRes>(40);
    AddKind<NetImageRes>(20);
    AddKind<NetTextRes>(20);
    AddKind<LocalAudioRes>(5);
    Add(std::make_unique<ResCreatorWrap>(HotUpdateRes::PREFIX_KEY, &HotUpdateRes::Allocate));
  }

  void Add(std::unique_ptr<IResCreatorWrap> wrap) { m_CreatorList.push_back(std::move(wrap)); }

  const IResCreatorWrap* Find(const std::string& name) const {
    for (const auto& wrap : Reversed(m_CreatorList)) {
      if (wrap->CheckResType(name)) return wrap.get();
    }
    return nullptr;
  }

 private:
  template <class Kind>
  void AddKind(int poolSize) {
    ObjectPool<Kind>::S().SetMaxCacheCount(poolSize);
    Add(std::make_unique<ResCreatorWrap>(Kind::PREFIX_KEY, &Kind::Allocate));
  }

  std::vector<std::unique_ptr<IResCreatorWrap>> m_CreatorList;
};

}  // namespace

void RegisterResCreate(std::string key, ResCreator creator) {
  if (key.empty() || !creator) return Log::e("Register InValid Creator.");
  RegisterResCreateWarp(std::make_unique<ResCreatorWrap>(std::move(key), std::move(creator)));
}

void RegisterResCreateWarp(std::unique_ptr<IResCreatorWrap> wrap) {
  if (!wrap) return Log::e("Register InValid Wrap.");
  Global<Creators>().Add(std::move(wrap));
}

ResPtr Create(const std::string& name) {
  const Creators& creators = Global<Creators>();
  if (const AssetData* listed = AssetDataTable::S().GetAssetData(name)) {
    return listed->m_AssetType <= eResType::kABScene ? Create(listed->m_AssetName, listed->m_AssetType) : nullptr;
  }
  if (const IResCreatorWrap* wrap = creators.Find(name)) return wrap->CreateRes(name);
  Log::e("Not Find ResCreate For Res:{0}", name);
  return nullptr;
}

ResPtr Create(const std::string& name, eResType type) {
  switch (type) {
    case eResType::kAssetBundle: return AssetBundleRes::Allocate(name);
    case eResType::kABAsset: return AssetRes::Allocate(name);
    case eResType::kABScene: return SceneRes::Allocate(name);
    case eResType::kInternal: return InternalRes::Allocate(name);
    case eResType::kNetImageRes: return NetImageRes::Allocate(name);
    case eResType::kHotUpdateRes:
      if (const IResCreatorWrap* wrap = Global<Creators>().Find(HotUpdateRes::PREFIX_KEY)) return wrap->CreateRes(name);
  }
  Log::e("Invalid assetType :{0}", static_cast<int>(type));
  return nullptr;
}

}  // namespace Tovane::ResFactory
