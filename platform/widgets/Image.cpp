/*
 * Draws a picture or plain colour as one quad, or as two triangles when a mesh effect on the node
 * wants to reshape them. Paint takes the rectangle from the fit, lets Crop cut it, passes the quad
 * through the image effects, and draws it itself if PaintMesh finds no mesh effects. The picture
 * is read through the virtual Shown(), so a RawImage's texture takes the same path. Catches
 * measures against the same PictureRect that is painted.
 */
#include "platform/widgets/Image.h"

namespace Tovane {
namespace {

// Where a point lies in a rectangle: (0, 0) at the bottom left and (1, 1) at the top right.
Vec2 FractionOf(const Rect& rect, Vec2 point) {
  return {(point.x - rect.x) / rect.width, (point.y - rect.y) / rect.height};
}

Rect FilledPart(const Rect& whole, FillFrom start, float amount) {
  // A quarter of a rectangle at x 10, 200 wide, filled from the right is 50 wide and starts at 210
  // - 50 = 160. The round fills keep the whole rectangle, as the sector does their cutting.
  const Vec2 filled = whole.Size() * amount;
  switch (start) {
    case FillFrom::Left: return {whole.x, whole.y, filled.x, whole.height};
    case FillFrom::Right: return {whole.Max().x - filled.x, whole.y, filled.x, whole.height};
    case FillFrom::Bottom: return {whole.x, whole.y, whole.width, filled.y};
    case FillFrom::Top: return {whole.x, whole.Max().y - filled.y, whole.width, filled.y};
    default: return whole;
  }
}

Sector FilledSector(FillFrom start, float amount) {
  constexpr float kTop = 90, kFullTurn = 360;
  // A negative sweep runs clockwise: a quarter gives 90 and -90. Straight fills get the default
  // sector.
  if (start == FillFrom::Clockwise) return {kTop, -kFullTurn * amount};
  if (start == FillFrom::CounterClockwise) return {kTop, kFullTurn * amount};
  return {};
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELDS(m_Sprite, m_Fit, m_Unit, m_FillAmount, m_FillFrom, m_BottomColor, m_Material, m_AlphaHitThreshold);
}

void Image::OnWake() {
  const Placement& placement = GetNode().GetPlacement();
  // With the anchors together, a zero delta means no size at all. With them apart it means filling
  // the space between them, which must be left alone.
  if (placement.sizeDelta == Vec2() && placement.anchorMin == placement.anchorMax) SetNativeSize();
}

void Image::SetNativeSize() {
  if (Shown()) GetNode().SetSize(Shown()->Size());
}

Rect Image::PictureRect() const {
  const Rect rect = GetNode().LocalRect();
  if (!Shown() || (m_Fit != ImageFit::Contain && m_Fit != ImageFit::Cover)) return rect;
  const Vec2 size = Shown()->Size();
  // The smaller scale contains and the larger covers. A 50 by 50 sprite in a 200 by 100 node has
  // scales 4 and 2: Contain makes it 100 by 100, Cover 200 by 200.
  const auto [contain, cover] = std::minmax({rect.width / size.x, rect.height / size.y});
  return Rect::Around(rect.Center(), size * (m_Fit == ImageFit::Contain ? contain : cover));
}

Fit Image::QuadFit() const {
  if (m_Fit == ImageFit::Tiled) return Fit::Tiled;
  return m_Fit == ImageFit::Auto && Shown() && Shown()->HasBorder() ? Fit::Sliced : Fit::Stretch;
}

void Image::Crop(Quad& quad) const {
  // Cover goes on even when full, since its picture may reach beyond the node.
  if (m_FillAmount >= 1 && m_Fit != ImageFit::Cover) return;
  // The fill is measured on what is left inside the node. A 200 by 200 cover in a 200 by 100 node
  // keeps the middle half of its height, so part runs from (0, 0.25) to (1, 0.75).
  const Rect part = FilledPart(quad.rect.Intersection(GetNode().LocalRect()), m_FillFrom, m_FillAmount);
  quad.part = Rect::Between(FractionOf(quad.rect, part.Min()), FractionOf(quad.rect, part.Max()));
  quad.sector = FilledSector(m_FillFrom, m_FillAmount);
}

void Image::Paint(Painter& painter, Color tint) {
  Quad quad{.picture = Shown(),
            .rect = PictureRect(),
            .color = GetColor() * tint,
            .fit = QuadFit(),
            .unit = m_Unit,
            .material = &m_Material};
  // An empty rectangle must stop here, before Crop divides by its sides.
  if (quad.rect.Empty() || m_FillAmount <= 0) return;
  if (m_BottomColor) quad.bottomColor = *m_BottomColor * tint;
  Crop(quad);
  // The effects see the cropped quad, and a later one sees what an earlier one did.
  for (const auto& behaviour : GetNode().Behaviours()) {
    const auto* effect = dynamic_cast<const ImageEffect*>(behaviour.get());
    if (effect && behaviour->IsActiveAndEnabled()) effect->Modify(quad);
  }
  if (!PaintMesh(painter, quad)) painter.Draw(quad);
}

// Only the part of the picture shown goes into the triangles; a border is stretched with the rest.
bool Image::PaintMesh(Painter& painter, const Quad& quad) const {
  std::vector<const MeshEffect*> effects;
  for (const auto& behaviour : GetNode().Behaviours()) {
    const auto* effect = dynamic_cast<const MeshEffect*>(behaviour.get());
    if (effect && behaviour->IsActiveAndEnabled()) effects.push_back(effect);
  }
  if (effects.empty()) return false;

  const Rect& part = quad.part;
  const Rect shown{quad.rect.x + part.x * quad.rect.width, quad.rect.y + part.y * quad.rect.height,
                   part.width * quad.rect.width, part.height * quad.rect.height};
  const Color bottom = quad.bottomColor.value_or(quad.color);
  const auto corner = [&](float across, float up) {
    return MeshVertex{.position = shown.Min() + shown.Size() * Vec2(across, up),
                      .uv = part.Min() + part.Size() * Vec2(across, up),
                      .color = up > 0 ? quad.color : bottom};
  };
  // The triangles share no vertices, so an effect can move or colour one without touching the
  // other.
  std::vector<MeshVertex> vertices{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 1), corner(1, 0), corner(0, 0)};
  std::vector<int> indices{0, 1, 2, 3, 4, 5};
  for (const MeshEffect* effect : effects) effect->ModifyMesh(vertices, indices);
  painter.DrawTriangles({.picture = quad.picture,
                         .vertices = vertices,
                         .indices = indices,
                         .transform = quad.transform,
                         .material = quad.material});
  return true;
}

bool Image::Catches(Vec2 localPoint) const {
  if (!Graphic::Catches(localPoint)) return false;
  if (m_AlphaHitThreshold <= 0 || !Shown()) return true;
  // Contain can leave margins inside the node, and a point there has no pixel to test.
  if (!PictureRect().Contains(localPoint)) return false;

  constexpr int kSamples = 64;  // Fine enough for a finger, and cheap to draw.
  const Vec2 place = FractionOf(PictureRect(), localPoint);
  // A fraction of exactly 1 would give 64, one past the last sample, hence the limit of 63.
  const auto sample = [](float fraction) { return std::min(static_cast<int>(fraction * kSamples), kSamples - 1); };
  // Heights are measured from the bottom but pixel rows from the top, so the vertical fraction is
  // turned over.
  const Color32 pixel = Shown()->Rasterize(kSamples, kSamples).At(sample(place.x), sample(1 - place.y));
  return Color::From(pixel).a >= m_AlphaHitThreshold;
}

void RawImage::SetTexture(SpritePtr picture) {
  // Shown() prefers the texture, so it has to go before the sprite can appear.
  m_Texture = nullptr;
  SetSprite(std::move(picture));
}

}  // namespace Tovane
