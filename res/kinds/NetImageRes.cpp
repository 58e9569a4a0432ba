/*
 * Decodes the PNG bytes that WebRes::Finish hands over after a transfer.
 */
#include "res/kinds/NetImageRes.h"

#include "platform/render/Sprite.h"

namespace Tovane {

AssetPtr<> NetImageRes::Decode(const std::string& bytes) { return Sprite::FromPng(bytes); }

}  // namespace Tovane
