#include "res/kinds/NetImageRes.h"

#include "platform/base/Format.h"
#include "platform/render/Sprite.h"
#include "res/files/FilePath.h"
#include "res/files/PathHelper.h"

namespace Tovane {

std::string NetImageRes::localResPath() const {
  return FilePath::persistentDataPath4Photo() + Format("Photo_{0}", PathHelper::StringHash(url()));
}

AssetPtr<> NetImageRes::Decode(const std::string& bytes) { return Sprite::FromPng(bytes); }

}  // namespace Tovane
