// An orthographic view of some layers, centred on its node. It always shows at least 1334 by 750 interface units (at
// its default size), and more along one axis when the screen has another shape.
//
// Screen points are pixels from the lower left corner; viewport points run from 0,0 there to 1,1.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

namespace Tovane {

// What a camera draws into in place of the screen.
class RenderTexture {
 public:
  RenderTexture(int width, int height) : m_Content(Sprite::FromPixels(Bitmap(width, height))) {}

  Vec2 Size() const { return m_Content->Size(); }

  // What was last drawn.
  const SpritePtr& Content() const { return m_Content; }
  void SetContent(Bitmap pixels) { m_Content = Sprite::FromPixels(std::move(pixels)); }

  std::string EncodeToPng() const { return m_Content->Pixels().ToPng(); }

 private:
  SpritePtr m_Content;
};

class Camera : public Behaviour {
 public:
  static constexpr float kDefaultSize = 3.75f;
  static constexpr char kMainTag[] = "MainCamera";

  // The enabled cameras, in the order they draw.
  static std::vector<Camera*> All();

  // The first whose node has the main tag, and the last to draw that layer on the screen. Either may be null.
  static Camera* Main();
  static Camera* Showing(int layer);

  void Describe(Fields& fields) override { FIELDS(m_Size, m_Depth, m_Layers, m_Background); }
  void OnEnable() override;
  void OnDisable() override;

  // Half the least height that it shows, in world units.
  float OrthographicSize() const { return m_Size; }
  void SetOrthographicSize(float size) { Changes::Set(m_Size, size); }

  // A camera of greater depth draws later.
  float Depth() const { return m_Depth; }
  void SetDepth(float depth) { Changes::Set(m_Depth, depth); }

  bool Shows(int layer) const;
  void SetLayers(std::vector<int> layers) { Changes::Set(m_Layers, std::move(layers)); }

  // Painted first; a camera that lies over another leaves it transparent.
  Color Background() const { return m_Background; }
  void SetBackground(Color color) { Changes::Set(m_Background, color); }

  const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_Target; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { Changes::Set(m_Target, std::move(target)); }

  // Draws into the target texture now, instead of with the next picture of the screen.
  void Render() const;

  Vec2 PixelSize() const;
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  float PixelsPerUnit() const;

  // What it shows, in the world.
  Rect WorldRect() const;

  Vec2 WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * PixelSize(); }
  Vec2 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec3 ViewportToWorldPoint(Vec2 viewport) const { return ScreenToWorldPoint(viewport * PixelSize()); }

 private:
  float m_Size = kDefaultSize;
  float m_Depth = 0;
  std::vector<int> m_Layers = {Node::kDefaultLayer};
  Color m_Background{0, 0, 0, 0};
  std::shared_ptr<RenderTexture> m_Target;
};

}  // namespace Tovane
