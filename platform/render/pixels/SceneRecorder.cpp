#include "platform/render/pixels/SceneRecorder.h"

#include "platform/render/Camera.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/text/TextLayout.h"

namespace Tovane {
namespace {

constexpr Rect kUnitSquare{0, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr float kThinnest = 0.01f, kLongest = 1e6f;  // In pixels.
constexpr float kSnappingSlack = 3;                  // How far laying a quad on whole pixels may move its edges.
constexpr float kOpenWipe = 0.46f;                   // The "_Radium" at which the hole takes in the corners.

struct Entry {
  Drawable* drawable;
  DrawScope scope;
  int layer, order;
};

void Collect(const Node& node, DrawScope scope, int layer, std::vector<Entry>& entries) {
  if (node.Layer() != Node::kDefaultLayer) layer = node.Layer();
  const size_t first = entries.size();
  for (const auto& behaviour : node.Behaviours()) {
    Drawable* drawable = behaviour->IsActiveAndEnabled() ? behaviour->AsDrawable() : nullptr;
    if (!drawable) continue;
    drawable->Enclose(scope);
    entries.push_back({drawable});
  }
  if (scope.alpha <= 0) return entries.resize(first);

  for (Entry& entry : std::span(entries).subspan(first)) {
    entry = {entry.drawable, scope, layer, entry.drawable->OrderIn(scope)};
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActive()) Collect(node.Child(i), scope, layer, entries);
  }
}

std::vector<Entry> SortedDrawables() {
  std::vector<Entry> entries;
  Collect(Scene::Current().Root(), {}, Node::kDefaultLayer, entries);
  std::ranges::stable_sort(entries, {}, &Entry::order);
  return entries;
}

DrawCommand Fill(Vec2 size, Color color) {
  return {.toPixels = {{size.x, 0}, {0, size.y}},
          .color = color,
          .bottomColor = color,
          .box = PixelBox::Within(Rect::Between({}, size))};
}

float LengthOf(Vec2 v) { return v.x == 0 || v.y == 0 ? std::abs(v.x + v.y) : v.Length(); }

// The drawable whose quad hid all that lay under it when the compositor last looked, as a backdrop that fills the
// screen opaquely does; and the sources of the commands of the last recorded screen, to find it by.
struct Cover {
  Ref<Drawable> drawable;
  uint64_t picture = 0;  // Its fingerprint.
  std::vector<const Drawable*> sources;
};

// Whether the quad still fills the screen as it did when it was found to hide all under it. Its picture's pixels were
// opaque then, and they still are, at any size; where its edges lie outside the screen, no softening shows.
bool StillCovers(const DrawCommand& command, uint64_t picture) {
  const Vec2 screen = Screen::Current().Size();
  const Affine& quad = command.toPixels;
  const Rect shown = quad.BoundsOf(command.part);
  const bool plain = !command.mesh && command.masks.empty() && command.masking == Masking::None &&
                     command.effect.shader == Shader::Default && command.color.a >= 1 && command.bottomColor.a >= 1 &&
                     std::abs(command.sector.sweep) >= 360 && command.fit == Fit::Stretch;
  const bool upright = quad.xAxis.y == 0 && quad.yAxis.x == 0;
  const bool fills = shown.x <= 0 && shown.y <= 0 && shown.Max().x >= screen.x && shown.Max().y >= screen.y;
  const uint64_t fingerprint = command.picture ? command.picture->Fingerprint() : 0;
  return plain && upright && fills && fingerprint == picture &&
         command.box == PixelBox::Within(Rect::Between({}, screen));
}

// A list of commands, and for each the drawable that gave it: none for a fill.
struct Recording {
  DrawList& list;
  std::vector<const Drawable*> sources;

  void Add(DrawCommand command, const Drawable* source) {
    list.push_back(std::move(command));
    sources.push_back(source);
  }
  void Drop(size_t from, size_t to) {
    list.erase(list.begin() + from, list.begin() + to);
    sources.erase(sources.begin() + from, sources.begin() + to);
  }
};

class Recorder final : public Painter {
 public:
  Recorder(const Camera& camera, const std::vector<Entry>& entries, DrawList& list)
      : m_Camera(&camera), m_Entries(entries), m_List(list) {
    const float pixels = camera.PixelsPerUnit();
    const Vec2 size = camera.PixelSize(), center = camera.GetNode().Position().XY();
    m_WorldToPixels = {{pixels, 0}, {0, -pixels}, size / 2 - center * Vec2(pixels, -pixels)};
    m_Whole = PixelBox::Within(Rect::Between({}, size));
  }

  // Keeps the source of each command beside it.
  Recorder(const Camera& camera, const std::vector<Entry>& entries, Recording& recording)
      : Recorder(camera, entries, recording.list) {
    m_Recording = &recording;
  }

  // Over the whole screen, in pixels from its lower left corner.
  explicit Recorder(DrawList& list) : m_Camera(nullptr), m_Entries(kNoEntries), m_List(list) {
    const Vec2 size = Screen::Current().Size();
    m_LocalToPixels = m_WorldToPixels = {{1, 0}, {0, -1}, {0, size.y}};
    m_Whole = m_Clip = PixelBox::Within(Rect::Between({}, size));
  }

  void RecordOverlay() {
    constexpr Color kPlate{0.1f, 0.1f, 0.12f, 0.75f};
    const float height = Screen::Current().Size().y;
    for (const Overlay::Item& item : Overlay::Items()) {
      const Rect box{item.pixels.x, height - item.pixels.y - item.pixels.height, item.pixels.width, item.pixels.height};
      if (item.isButton) Draw({.rect = box, .color = kPlate});
      const TextStyle style{.size = item.style.fontSize,
                            .bold = false,
                            .wrap = item.style.wrap,
                            .align = item.isButton ? TextAlign::Center : TextAlign::Left,
                            .valign = item.isButton ? TextVAlign::Middle : TextVAlign::Top,
                            .color = item.style.color};
      DrawText(TextLayout::Make(item.text, style, box.Size()), box);
    }
  }

  void RecordAll(const Drawable* cover = nullptr) {
    auto entry = cover ? Beyond(*cover) : m_Entries.begin();
    if (entry == m_Entries.begin() && m_Camera->Background().a > 0) {
      Add(Fill(m_Camera->PixelSize(), m_Camera->Background()));
    }
    for (; entry != m_Entries.end(); ++entry) Record(*entry);
  }

  void Draw(const Quad& quad) override {
    const Affine toPixels = m_LocalToPixels * quad.transform;
    const Rect& rect = quad.rect;
    DrawCommand command{.toPixels = toPixels * Affine{{rect.width, 0}, {0, -rect.height}, {rect.x, rect.Max().y}},
                        .color = Faded(quad.color),
                        .bottomColor = Faded(quad.bottomColor.value_or(quad.color))};
    const Vec2 sides(LengthOf(command.toPixels.xAxis), LengthOf(command.toPixels.yAxis));
    const bool isSane = sides.x > kThinnest && sides.y > kThinnest && sides.x < kLongest && sides.y < kLongest;
    if (!isSane || quad.part.Empty() || (command.color.a <= 0 && command.bottomColor.a <= 0)) return;

    const Rect bounds = command.toPixels.BoundsOf(kUnitSquare);
    command.box =
        m_Clip & PixelBox::Touching(Rect::Around(bounds.Center(), bounds.Size() + Vec2(2, 2) * kSnappingSlack));
    if (quad.material) Apply(*quad.material, command);
    if (command.box.Empty() || (quad.picture && Rect::Between({}, quad.picture->Size()).Empty())) return;

    const Vec2 magnification(LengthOf(toPixels.xAxis), LengthOf(toPixels.yAxis));
    if (quad.picture) SetPicture(quad, sides, magnification, command);
    command.part = {quad.part.x, 1 - quad.part.Max().y, quad.part.width, quad.part.height};
    command.sector = quad.sector;
    command.atRest = !quad.fleeting;
    if (quad.masking != Masking::None) SetMasks(quad.masking, command);
    Add(std::move(command));
  }

  // Drawn at the size at which the picture's unit square would cover the triangles' bounds.
  void DrawTriangles(const Triangles& triangles) override {
    const Affine toPixels = m_LocalToPixels * triangles.transform;
    const Color tint = Faded(triangles.color);
    PixelMesh mesh{.picture = triangles.picture};
    const auto lower = [](Vec2 a, Vec2 b) { return Vec2(std::min(a.x, b.x), std::min(a.y, b.y)); };
    const auto higher = [](Vec2 a, Vec2 b) { return Vec2(std::max(a.x, b.x), std::max(a.y, b.y)); };
    Vec2 low(kLongest, kLongest), high = -low, uvLow = low, uvHigh = high;
    for (const MeshVertex& vertex : triangles.vertices) {
      const PixelMesh::Vertex& added = mesh.vertices.emplace_back(
          PixelMesh::Vertex{toPixels.Point(vertex.position), Vec2(vertex.uv.x, 1 - vertex.uv.y), vertex.color * tint});
      low = lower(low, added.position), high = higher(high, added.position);
      uvLow = lower(uvLow, added.uv), uvHigh = higher(uvHigh, added.uv);
    }
    const Rect bounds = Rect::Between(low, high), uvs = Rect::Between(uvLow, uvHigh);
    const int count = static_cast<int>(mesh.vertices.size());
    for (size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
      const auto corners = triangles.indices.subspan(i, 3);
      if (std::ranges::all_of(corners, [count](int index) { return index >= 0 && index < count; })) {
        mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
      }
    }
    if (mesh.indices.empty() || tint.a <= 0 || !(bounds.width < kLongest && bounds.height < kLongest)) return;

    DrawCommand command{.toPixels = {{bounds.width, 0}, {0, bounds.height}, bounds.Min()}, .box = m_Clip};
    if (triangles.material) Apply(*triangles.material, command);
    command.effect = {.shader = command.effect.shader == Shader::Additive ? Shader::Additive : Shader::Default};
    command.box = command.box & PixelBox::Touching(bounds);
    if (command.box.Empty()) return;
    if (mesh.picture) {
      constexpr float kLargestRaster = 4096;
      const Vec2 spread(std::max(uvs.width, 1e-3f), std::max(uvs.height, 1e-3f));
      mesh.rasterSize = Vec2(std::clamp(std::ceil(bounds.width / spread.x), 1.0f, kLargestRaster),
                             std::clamp(std::ceil(bounds.height / spread.y), 1.0f, kLargestRaster));
    }
    command.mesh = SharedMesh(std::move(mesh));
    Add(std::move(command));
  }

  // When the cover still hides the whole screen, all that was recorded before goes, and so do the entries before it.
  std::vector<Entry>::const_iterator Beyond(const Drawable& cover) {
    const auto found = std::ranges::find(m_Entries, &cover, &Entry::drawable);
    if (found == m_Entries.end()) return m_Entries.begin();
    const size_t mark = m_List.size();
    Record(*found);
    const bool hides = m_List.size() > mark && StillCovers(m_List.back(), Global<Cover>().picture);
    m_Recording->Drop(hides ? 0 : mark, hides ? m_List.size() - 1 : m_List.size());
    return hides ? found + 1 : m_Entries.begin();
  }

  bool Sees(const Rect& rect) const override {
    return !(m_Clip & PixelBox::Touching(m_LocalToPixels.BoundsOf(rect))).Empty();
  }

 private:
  void Record(const Entry& entry) {
    if (!Enter(entry)) return;
    m_Source = entry.drawable;
    Guarded([&] { entry.drawable->Draw(*this); });
    m_Source = nullptr;
  }

  void Add(DrawCommand command) {
    if (m_Recording) return m_Recording->Add(std::move(command), m_Source);
    m_List.push_back(std::move(command));
  }

  bool Enter(const Entry& entry) {
    if (!m_Camera->Shows(entry.layer)) return false;
    m_LocalToPixels = m_WorldToPixels * entry.drawable->GetNode().LocalToWorld();
    m_Alpha = entry.scope.alpha;
    m_Clip = entry.scope.clip ? m_Whole & BoxOf(*entry.scope.clip) : m_Whole;
    return !m_Clip.Empty();
  }

  PixelBox BoxOf(const Rect& world) const {
    return world.Empty() ? PixelBox() : PixelBox::Within(m_WorldToPixels.BoundsOf(world));
  }

  Color Faded(Color color) const { return color.WithAlpha(color.a * m_Alpha); }

  static void SetPicture(const Quad& quad, Vec2 sides, Vec2 magnification, DrawCommand& command) {
    const Vec2 size = quad.picture->Size();
    command.picture = quad.picture;
    command.fit = quad.fit == Fit::Sliced && !quad.picture->HasBorder() ? Fit::Stretch : quad.fit;
    command.scale = command.fit == Fit::Stretch ? Vec2(sides.x / size.x, sides.y / size.y) : magnification * quad.unit;
    command.cell = quad.cell * magnification;
  }

  void Apply(const Material& material, DrawCommand& command) const {
    const auto number = [&](std::string_view name) { return material.Get(name).Or(0.0f); };
    const auto point = [&](std::string_view name) { return material.Get(name).Or(Vec2()); };
    if (!material.Get("_MinX").IsNull()) {
      command.box =
          command.box & BoxOf(Rect::Between({number("_MinX"), number("_MinY")}, {number("_MaxX"), number("_MaxY")}));
    }

    Effect& effect = command.effect;
    effect.shader = material.GetShader();
    if (effect.shader == Shader::Spotlight) {
      effect.center = m_LocalToPixels.Point(point("_Center") + point("_Offset"));
      effect.amount = number("_Silder") * m_LocalToPixels.xAxis.Length();
    } else if (effect.shader == Shader::Wipe) {
      effect.center = command.toPixels.Point(kUnitSquare.Center());
      effect.amount = number("_Radium") / kOpenWipe * (effect.center - command.toPixels.origin).Length();
    } else if (effect.shader == Shader::Sweep) {
      effect.amount = 1 - (number("_CurrentOffset") - number("_StartOffset"));
    } else if (effect.shader == Shader::Hole) {
      ApplyHole(material, effect);
    } else if (effect.shader == Shader::Circles) {
      const auto center = [&](std::string_view name) {
        const Vec4 at = material.GetVector(name);
        return m_LocalToPixels.Point({at.x, at.y});
      };
      effect.center = center("_Center");
      effect.amount = number("_Slider") * m_LocalToPixels.xAxis.Length();
      effect.second = number("_UseSecondCircle") == 1;
      if (effect.second) effect.center2 = center("_Center2");
      effect.light = Clamp01(number("_AlphaSlider"));
    }
  }

  // The hole is given in the camera's viewport, 0 to 1 from the lower left corner, and turned into pixels of the
  // present screen, which is why "_Radio", the aspect that its owner read once, is not needed. "_Radium" is along x.
  void ApplyHole(const Material& material, Effect& effect) const {
    const auto number = [&](std::string_view name) { return material.Get(name).Or(0.0f); };
    const Vec2 size(m_Whole.Width(), m_Whole.Height());
    const auto toPixels = [&](float x, float y) { return Vec2(x * size.x, (1 - y) * size.y); };
    effect.shape = material.Get("_Shape").Or(0);
    effect.center = toPixels(number("_CenterX"), number("_CenterY"));
    effect.halfSides = Vec2(number("_Width") * size.x, number("_Height") * size.y);
    effect.corner = number("_Radium") * size.x;
    effect.clipped = number("_CheckEdge") == 1;
    if (effect.clipped) {
      const Vec4 edge = material.GetVector("_Edge");
      effect.edge = Rect::Between(toPixels(edge.x, edge.w), toPixels(edge.z, edge.y));
    }
  }

  void SetMasks(Masking masking, DrawCommand& command) {
    if (!m_Masks) {
      Recorder recorder(*m_Camera, m_Entries, m_Masks.emplace());
      for (const Entry& entry : m_Entries) {
        const auto* mask = dynamic_cast<const SpriteMask*>(entry.drawable);
        if (mask && recorder.Enter(entry)) mask->DrawShape(recorder);
      }
    }
    command.masking = masking;
    for (const DrawCommand& mask : *m_Masks) {
      if (!(mask.box & command.box).Empty()) command.masks.push_back(mask);
    }
  }

  static inline const std::vector<Entry> kNoEntries;

  const Camera* m_Camera;  // None for the overlay.
  const std::vector<Entry>& m_Entries;
  Recording* m_Recording = nullptr;  // None when only the list is wanted.
  DrawList& m_List;
  const Drawable* m_Source = nullptr;  // Of the quads at hand.
  Affine m_WorldToPixels;
  PixelBox m_Whole;
  std::optional<DrawList> m_Masks;  // Recorded when first needed.

  // Of the drawable at hand.
  Affine m_LocalToPixels;
  float m_Alpha = 1;
  PixelBox m_Clip;
};

}  // namespace

DrawList RecordCamera(const Camera& camera) {
  DrawList list;
  Recording recording{list};
  Recorder(camera, SortedDrawables(), recording).RecordAll();
  return list;
}

void NoteWhatHides(const DrawList& screen, std::optional<size_t> index) {
  Cover& cover = Global<Cover>();
  const bool known = index && *index < screen.size() && screen.size() == cover.sources.size();
  cover.drawable = known ? const_cast<Drawable*>(cover.sources[*index]) : nullptr;
  cover.picture = known && screen[*index].picture ? screen[*index].picture->Fingerprint() : 0;
}

DrawList RecordScreen() {
  const std::vector<Camera*> cameras = Camera::All();
  for (const Camera* camera : cameras) camera->Render();

  const std::vector<Entry> entries = SortedDrawables();
  DrawList list;
  list.reserve(entries.size());
  Recording recording{list};
  recording.Add(Fill(Screen::Current().Size(), kBlack), nullptr);
  Cover& cover = Global<Cover>();
  for (const Camera* camera : cameras) {
    if (!camera->TargetTexture()) Recorder(*camera, entries, recording).RecordAll(cover.drawable.Get());
  }
  cover.sources = std::move(recording.sources);
  Recorder(list).RecordOverlay();
  return list;
}

}  // namespace Tovane
