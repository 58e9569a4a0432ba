/*
 * Looks up the icon of the equipped snake on every enable and replaces the image only if one was
 * loaded.
 */
#include "screens/skins/SkinPortrait.h"

#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "screens/skins/SkinMgr.h"
#include "screens/skins/SkinPictures.h"

namespace Brindlecote::Game {

void SkinPortrait::OnEnable() {
  if (SpritePtr portrait = SkinIcon(SkinMgr::S().GetSkinInfoByPlayerType(PlayerType::Snake))) {
    GetNode().Require<Image>().SetSprite(std::move(portrait));
  }
}

}  // namespace Brindlecote::Game
