// A picture asset with its pivot at the centre, and a folder of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetStore.h"
#include "platform/render/Picture.h"

namespace Tovane {

class Sprite final : public Asset, public Picture {
 public:
  // The root's width and height are the size, and its data-border="left top right bottom" the border. Throws DataError.
  static std::shared_ptr<Sprite> FromSvg(std::string text);

  // A pixel is an interface unit. FromPng throws DataError.
  static std::shared_ptr<Sprite> FromPixels(Bitmap pixels);
  static std::shared_ptr<Sprite> FromPng(std::string_view bytes) { return FromPixels(Bitmap::FromPng(bytes)); }

  Vec2 WorldSize() const { return Size() / kUnitsPerWorldUnit; }

  // At one pixel to the interface unit.
  Bitmap Pixels() const;
  Bitmap Rasterize(int width, int height) const override;
  Bitmap RasterizePart(const Rect& part, int width, int height) const override;
  Drawing DrawingOfPart(const Rect& part, int width, int height) const override;
  FileCheck KeptAsPixels(const Rect& part, int width, int height) const override;

 private:
  std::string m_Svg;
  Rect m_View;
  Bitmap m_Pixels;
};

using SpritePtr = AssetPtr<Sprite>;

class SpriteAtlas final : public Asset {
 public:
  // The pictures in that folder of the store.
  SpriteAtlas(AssetStore& store, std::string_view folder);

  // By its bare name ("tail"), whatever the case; null when there is none.
  SpritePtr GetSprite(std::string_view name) const;
  const std::vector<SpritePtr>& Sprites() const { return m_Sprites; }

 private:
  std::vector<SpritePtr> m_Sprites;
};

using SpriteAtlasPtr = AssetPtr<SpriteAtlas>;

}  // namespace Tovane
