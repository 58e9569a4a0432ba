/*
 * Ties each kind of asset file to the code that builds its object, and registers the behaviours
 * that show them. Each loader runs on an AssetFile and takes from it what its type needs: the
 * bytes, the store and name, or the file as a whole.
 */
#include "platform/render/RenderClasses.h"

#include "platform/data/Classes.h"
#include "platform/data/Json.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileMap.h"
#include "platform/text/BitmapFont.h"

namespace Tovane {

void RegisterRenderClasses() {
  RegisterAssetKind(".svg", [](AssetFile file) { return Sprite::FromSvg(std::move(file.bytes)); });
  RegisterAssetKind(".png", [](AssetFile file) { return Sprite::FromPng(file.bytes); });
  RegisterAssetKind("/", [](AssetFile file) { return std::make_shared<SpriteAtlas>(file.store, file.name); });
  RegisterAssetKind(".tile", [](AssetFile file) { return std::make_shared<Tile>(file); });
  // Materials and bitmap fonts are made with their defaults first, then filled from the file's
  // JSON.
  RegisterAssetKind(".mat", [](AssetFile file) {
    const auto material = std::make_shared<Material>();
    ReadValue(*material, ParseJson(file.bytes), {.strict = true});
    return material;
  });
  RegisterAssetKind(".fnt", [](AssetFile file) {
    const auto font = std::make_shared<BitmapFont>();
    ReadValue(*font, ParseJson(file.bytes), {.strict = true});
    return font;
  });
  // The file's name goes along so that the mesh's DataError can name it.
  RegisterAssetKind(".mesh", [](AssetFile file) { return std::make_shared<Mesh>(file.bytes, file.file); });
  Classes::Register<Camera, SpriteRenderer, SpriteMask, TileMap, ParticleSystem, MeshFilter, MeshRenderer>();
}

}  // namespace Tovane
