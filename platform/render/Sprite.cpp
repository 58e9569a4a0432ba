#include "platform/render/Sprite.h"

#include "platform/base/Strings.h"

namespace Tovane {
namespace {

// The value of one of the root's attributes, as a view into the text.
std::optional<std::string_view> RootAttribute(std::string_view svg, const std::string& name) {
  const size_t start = svg.find("<svg");
  if (start == svg.npos) return std::nullopt;
  const std::string_view root = svg.substr(start, svg.find('>', start) - start);
  const std::string opening = name + "=\"";
  for (size_t at = root.find(opening); at != root.npos; at = root.find(opening, at + 1)) {
    const std::string_view rest = root.substr(at + opening.size());
    if (Trim(root.substr(at - 1, 1)).empty()) return rest.substr(0, rest.find('"'));
  }
  return std::nullopt;
}

float ReadSide(std::string_view svg, const std::string& name) {
  const float side = ParseNumber<float>(RootAttribute(svg, name).value_or("")).value_or(0);
  if (!(side > 0 && std::isfinite(side))) throw DataError("the <svg> element needs a " + name + " in plain numbers");
  return side;
}

Border ReadBorder(std::string_view svg, Vec2 size) {
  std::vector<float> edges;
  for (std::string_view edge : Split(RootAttribute(svg, "data-border").value_or("0 0 0 0"), ' ')) {
    edges.push_back(ParseNumber<float>(edge).value_or(-1));
  }
  if (edges.size() != 4 || std::ranges::min(edges) < 0 || edges[0] + edges[2] > size.x ||
      edges[1] + edges[3] > size.y) {
    throw DataError("data-border needs four lengths that fit the picture");
  }
  return {edges[0], edges[1], edges[2], edges[3]};
}

void SetSide(std::string& svg, const std::string& name, int pixels) {
  const std::string_view old = *RootAttribute(svg, name);
  svg.replace(old.data() - svg.data(), old.size(), std::to_string(pixels));
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromSvg(std::string text) {
  const auto sprite = std::make_shared<Sprite>();
  sprite->m_Size = {ReadSide(text, "width"), ReadSide(text, "height")};
  sprite->m_Border = ReadBorder(text, sprite->m_Size);
  if (!RootAttribute(text, "viewBox")) {
    const std::string size = std::to_string(sprite->m_Size.x) + " " + std::to_string(sprite->m_Size.y);
    text.insert(text.find("<svg") + 4, " viewBox=\"0 0 " + size + "\"");
  }
  sprite->m_Fingerprint = std::hash<std::string>()(text);
  sprite->m_Svg = std::move(text);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(Bitmap pixels) {
  const auto sprite = std::make_shared<Sprite>();
  const std::string_view bytes(reinterpret_cast<const char*>(pixels.Row(0)), pixels.Bytes());
  sprite->m_Size = Vec2(pixels.Width(), pixels.Height());
  sprite->m_Fingerprint = std::hash<std::string_view>()(bytes) + pixels.Width();
  sprite->m_Pixels = std::move(pixels);
  return sprite;
}

Bitmap Sprite::Pixels() const { return Rasterize(std::ceil(m_Size.x), std::ceil(m_Size.y)); }

Bitmap Sprite::Rasterize(int width, int height) const {
  if (m_Svg.empty()) return m_Pixels.Resized(width, height);

  // The view box stays, so the drawing fills exactly that many pixels.
  std::string svg = m_Svg;
  SetSide(svg, "width", width);
  SetSide(svg, "height", height);
  return Bitmap::FromSvg(svg);
}

SpriteAtlas::SpriteAtlas(AssetStore& store, std::string_view folder) {
  for (const char* extension : {".svg", ".png"}) {
    for (const std::string& name : store.Names(folder, extension)) m_Sprites.push_back(store.Require<Sprite>(name));
  }
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  for (const SpritePtr& sprite : m_Sprites) {
    if (EqualsIgnoringCase(sprite->Name(), name)) return sprite;
  }
  return nullptr;
}

}  // namespace Tovane
