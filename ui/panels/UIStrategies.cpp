/*
 * Moves whole subtrees between the visible and the hidden interface layer as a pool hands them out
 * or takes them back, and queues the assets named by a loaded bundle on the loader that fetched
 * it.
 */
#include "ui/panels/UIStrategies.h"

#include <ranges>

#include "platform/base/Reversed.h"
#include "res/files/PathHelper.h"
#include "res/kinds/AssetBundleRes.h"
#include "res/loading/ResLoader.h"
#include "ui/panels/PanelTypes.h"
#include "ui/panels/UITools.h"

namespace Tovane {

void UIPoolStrategy::OnAllocate(Node& instance) { UITools::SetSceneObjectLayer(instance, LayerDefine::LAYER_UI); }

void UIPoolStrategy::OnRecycle(Node& instance) { UITools::SetSceneObjectLayer(instance, LayerDefine::LAYER_HIDE_UI); }

void UILoaderStrategy::OnSyncLoadFinish(ResLoader& loader, AssetBundleRes& res) {
  // A result without a bundle adds nothing to the loader.
  if (!res.assetBundle()) return;
  const std::vector<std::string> names = res.assetBundle()->store.Names();
  for (const std::string& name : Reversed(names)) {
    loader.Add2Load(PathHelper::FullAssetPath2Name(name), nullptr, false);
  }
}

}  // namespace Tovane
