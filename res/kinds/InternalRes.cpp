/*
 * Loads a built-in asset by the path that its name gives, either at once or in the frame after its
 * task starts. A missing asset fails only the immediate way.
 */
#include "res/kinds/InternalRes.h"

#include "platform/scene/Template.h"
#include "res/config/ProjectPathConfig.h"

namespace Tovane {

std::string InternalRes::Name2Path(std::string_view name) { return ProjectPathConfig::ResourcesPath2Path(name); }

bool InternalRes::LoadSync() {
  if (!CheckLoadAble() || name().empty()) return false;
  const std::string path = Name2Path(name());
  AssetPtr<> loaded = Resources().Load(path);
  return loaded ? Succeed(std::move(loaded)) : Fail("Failed to Load Asset From Resources:" + path);
}

Routine InternalRes::LoadOverFrames() {
  co_await NextFrame();
  Succeed(Resources().Load(Name2Path(name())));
}

// A template stays cached, so that a screen opens quickly the next time.
void InternalRes::OnReleaseRes() {
  // Tested before SetAsset drops the reference, since afterwards there is no asset to cast.
  const bool isTemplate = AssetCast<Template>(asset()) != nullptr;
  SetAsset(nullptr);
  if (!isTemplate) Resources().UnloadIfUnused(Name2Path(name()));
}

}  // namespace Tovane
