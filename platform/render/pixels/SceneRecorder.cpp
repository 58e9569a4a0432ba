#include "platform/render/pixels/SceneRecorder.h"

#include <array>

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

// The cameras of the screen, in their order, whose commands the next record may take over from the last.
constexpr size_t kKeptCameras = 4;
constexpr uint32_t kUnrecorded = UINT32_MAX;

// Where the commands of a drawable lie in the last record of a camera.
struct Span {
  uint32_t from = 0, count = kUnrecorded;
};

struct Entry {
  Drawable* drawable;
  DrawScope scope;
  int layer = 0, order = 0;
  bool changed = true;  // The drawable, its node or what they inherit changed since the last record.
  std::array<Span, kKeptCameras> shown{};
};

// A list of commands, and for each the drawable that gave it: none for a fill.
struct Recording {
  DrawList list;
  std::vector<const Drawable*> sources;

  void Add(DrawCommand command, const Drawable* source) {
    list.push_back(std::move(command));
    sources.push_back(source);
  }
  void Reserve(size_t count) {
    list.reserve(count);
    sources.reserve(count);
  }
  void Append(const Recording& other, size_t from, size_t count) {
    list.insert(list.end(), other.list.begin() + from, other.list.begin() + from + count);
    sources.insert(sources.end(), other.sources.begin() + from, other.sources.begin() + from + count);
  }
  void Drop(size_t from, size_t to) {
    list.erase(list.begin() + from, list.begin() + to);
    sources.erase(sources.begin() + from, sources.begin() + to);
  }
};

// What a camera of the screen recorded last, and from where it looked.
struct Shot {
  const Camera* camera;
  Affine worldToPixels;
  Vec2 size;
  Recording recording;
  std::shared_ptr<const Recording> masks;  // The sprite masks, once a masked picture wanted them.

  bool LooksAs(const Shot& other) const {
    return camera == other.camera && worldToPixels == other.worldToPixels && size == other.size;
  }
};

// The last record of the screen: its entries in the order of the tree, each node's own first, and what each camera
// made of them. A tree in which nothing changed since is taken over as it stands; see Node::recorded.
struct LastRecord {
  bool valid = false;
  uint64_t revision = 0;  // Of the changes, when it began.
  std::vector<Entry> entries;
  std::vector<Shot> shots;
  size_t screenSize = 0;  // Of its list of commands.
};

// The drawables of the tree, in its order, with what they inherit. Only the trees in which a change was noted are
// walked; the others are copied from the last record.
class Collector {
 public:
  explicit Collector(const LastRecord* last) : m_Last(last) {}

  std::vector<Entry> Collect() {
    Node& root = Scene::Current().Root();
    Collect(root, {}, Node::kDefaultLayer, !m_Last, 0);
    root.recorded = {0, static_cast<uint32_t>(m_Entries.size())};
    return std::move(m_Entries);
  }

 private:
  bool Changed(const Node& node) const { return node.ChangedAt() > m_Last->revision; }

  // `lastFirst` is where the tree's entries began in the last record, if nothing above it changed.
  void Collect(const Node& node, DrawScope scope, int layer, bool changed, size_t lastFirst) {
    changed = changed || Changed(node);
    if (!changed && node.ChangedBelowAt() <= m_Last->revision) return TakeOver(lastFirst, node.recorded.count);

    if (node.Layer() != Node::kDefaultLayer) layer = node.Layer();
    const size_t first = m_Entries.size();
    for (const auto& behaviour : node.Behaviours()) {
      Drawable* drawable = behaviour->IsActiveAndEnabled() ? behaviour->AsDrawable() : nullptr;
      if (!drawable) continue;
      drawable->Enclose(scope);
      m_Entries.push_back({drawable});
    }
    if (scope.alpha <= 0) return m_Entries.resize(first);

    for (size_t i = first; i < m_Entries.size(); ++i) {
      Entry& entry = m_Entries[i];
      const size_t last = lastFirst + i - first;
      const bool kept = !changed && last < m_Last->entries.size() && m_Last->entries[last].drawable == entry.drawable;
      entry = {entry.drawable, scope, layer, entry.drawable->OrderIn(scope), !kept};
      if (kept) entry.shown = m_Last->entries[last].shown;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
      const Node& child = node.Child(i);
      if (!child.IsActive()) continue;
      const size_t at = m_Entries.size();
      Collect(child, scope, layer, changed, lastFirst + child.recorded.from);
      child.recorded = {static_cast<uint32_t>(at - first), static_cast<uint32_t>(m_Entries.size() - at)};
    }
  }

  void TakeOver(size_t from, size_t count) {
    const auto begin = m_Last->entries.begin() + from;
    const size_t at = m_Entries.size();
    m_Entries.insert(m_Entries.end(), begin, begin + count);
    for (Entry& entry : std::span(m_Entries).subspan(at)) entry.changed = false;
  }

  const LastRecord* m_Last;  // None when all is recorded afresh.
  std::vector<Entry> m_Entries;
};

// In the order they are drawn: by sorting order, and in the tree's order where that is equal.
std::vector<Entry*> Sorted(std::vector<Entry>& entries) {
  std::vector<Entry*> sorted;
  sorted.reserve(entries.size());
  for (Entry& entry : entries) sorted.push_back(&entry);
  std::ranges::stable_sort(sorted, {}, [](const Entry* entry) { return entry->order; });
  return sorted;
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

// The view of the camera, from the world to its pixels.
Affine WorldToPixels(const Camera& camera) {
  const float pixels = camera.PixelsPerUnit();
  const Vec2 size = camera.PixelSize(), center = camera.GetNode().Position().XY();
  return {{pixels, 0}, {0, -pixels}, size / 2 - center * Vec2(pixels, -pixels)};
}

class Recorder final : public Painter {
 public:
  // `last`, when given, is what the camera recorded last from the same view, as the `index`th camera of the screen;
  // `masks` what the sprite masks still give.
  Recorder(const Camera& camera, const std::vector<Entry*>& entries, Recording& recording, const Shot* last = nullptr,
           size_t index = kKeptCameras, std::shared_ptr<const Recording> masks = nullptr)
      : m_Camera(&camera),
        m_Entries(entries),
        m_Recording(recording),
        m_List(recording.list),
        m_Last(last),
        m_Index(index),
        m_Masks(std::move(masks)) {
    m_WorldToPixels = WorldToPixels(camera);
    m_Whole = PixelBox::Within(Rect::Between({}, camera.PixelSize()));
  }

  // Over the whole screen, in pixels from its lower left corner.
  explicit Recorder(Recording& recording)
      : m_Camera(nullptr), m_Entries(kNoEntries), m_Recording(recording), m_List(recording.list) {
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

  // Gives whether the cover hides all that was recorded before, which then goes.
  bool RecordAll(const Drawable* cover = nullptr) {
    auto entry = cover ? Beyond(*cover) : m_Entries.begin();
    if (entry == m_Entries.begin() && m_Camera->Background().a > 0) {
      Add(Fill(m_Camera->PixelSize(), m_Camera->Background()));
    }
    for (; entry != m_Entries.end(); ++entry) Record(**entry);
    return m_Hides;
  }

  const std::shared_ptr<const Recording>& Masks() const { return m_Masks; }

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

  // When the cover still hides the whole screen, the entries before it go, and so does all that its drawable gave
  // before its last command. Kept commands of its own are taken over only while they are whole.
  std::vector<Entry*>::const_iterator Beyond(const Drawable& cover) {
    const auto found = std::ranges::find(m_Entries, &cover, &Entry::drawable);
    if (found == m_Entries.end()) return m_Entries.begin();
    const Span before = Shown(**found) ? *Shown(**found) : Span();
    const size_t mark = m_List.size();
    Record(**found);
    m_Hides = m_List.size() > mark && StillCovers(m_List.back(), Global<Cover>().picture);
    if (!m_Hides) {
      m_Recording.Drop(mark, m_List.size());
      if (Span* shown = Shown(**found)) *shown = before;
      return m_Entries.begin();
    }
    const size_t given = m_List.size() - mark;
    m_Recording.Drop(mark, m_List.size() - 1);
    if (Span* shown = Shown(**found)) *shown = given == 1 ? Span{static_cast<uint32_t>(mark), 1} : Span();
    for (auto hidden = m_Entries.begin(); hidden != found; ++hidden) {
      if (Span* shown = Shown(**hidden)) *shown = Span();
    }
    return found + 1;
  }

  bool Sees(const Rect& rect) const override {
    return !(m_Clip & PixelBox::Touching(m_LocalToPixels.BoundsOf(rect))).Empty();
  }

 private:
  Span* Shown(Entry& entry) const { return m_Index < kKeptCameras ? &entry.shown[m_Index] : nullptr; }

  // What did not change is taken over from the camera's last record.
  void Record(Entry& entry) {
    Span* shown = Shown(entry);
    const auto at = static_cast<uint32_t>(m_List.size());
    if (shown && m_Last && !entry.changed && shown->count != kUnrecorded &&
        shown->from + shown->count <= m_Last->recording.list.size()) {
      m_Recording.Append(m_Last->recording, shown->from, shown->count);
      *shown = {at, shown->count};
      return;
    }
    if (Enter(entry)) {
      m_Source = entry.drawable;
      Guarded([&] { entry.drawable->Draw(*this); });
      m_Source = nullptr;
    }
    if (shown) *shown = {at, static_cast<uint32_t>(m_List.size() - at)};
  }

  void Add(DrawCommand command) { m_Recording.Add(std::move(command), m_Source); }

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
      auto masks = std::make_shared<Recording>();
      Recorder recorder(*m_Camera, m_Entries, *masks);
      for (const Entry* entry : m_Entries) {
        const auto* mask = dynamic_cast<const SpriteMask*>(entry->drawable);
        if (mask && recorder.Enter(*entry)) mask->DrawShape(recorder);
      }
      m_Masks = std::move(masks);
    }
    command.masking = masking;
    for (const DrawCommand& mask : m_Masks->list) {
      if (!(mask.box & command.box).Empty()) command.masks.push_back(mask);
    }
  }

  static inline const std::vector<Entry*> kNoEntries;

  const Camera* m_Camera;  // None for the overlay.
  const std::vector<Entry*>& m_Entries;
  Recording& m_Recording;
  DrawList& m_List;  // Its list.
  const Shot* m_Last = nullptr;
  size_t m_Index = kKeptCameras;
  const Drawable* m_Source = nullptr;  // Of the quads at hand.
  Affine m_WorldToPixels;
  PixelBox m_Whole;
  std::shared_ptr<const Recording> m_Masks;  // Those of the last record, or recorded when first needed.
  bool m_Hides = false;

  // Of the drawable at hand.
  Affine m_LocalToPixels;
  float m_Alpha = 1;
  PixelBox m_Clip;
};

}  // namespace

// Walking the tree for a camera of its own leaves the nodes' places in the screen's last record behind.
DrawList RecordCamera(const Camera& camera) {
  Global<LastRecord>().valid = false;
  std::vector<Entry> entries = Collector(nullptr).Collect();
  Recording recording;
  Recorder(camera, Sorted(entries), recording).RecordAll();
  return std::move(recording.list);
}

void NoteWhatHides(const DrawList& screen, std::optional<size_t> index) {
  Cover& cover = Global<Cover>();
  const bool known = index && *index < screen.size() && screen.size() == cover.sources.size();
  cover.drawable = known ? const_cast<Drawable*>(cover.sources[*index]) : nullptr;
  cover.picture = known && screen[*index].picture ? screen[*index].picture->Fingerprint() : 0;
}

// A change of a sprite mask may change any masked command, and so has all recorded afresh.
DrawList RecordScreen(bool afresh) {
  const std::vector<Camera*> cameras = Camera::All();
  for (const Camera* camera : cameras) camera->Render();

  LastRecord& last = Global<LastRecord>();
  afresh = afresh || !last.valid || Changes::LooseRevision() > last.revision;
  const uint64_t revision = Changes::Revision();
  std::vector<Entry> entries = Collector(afresh ? nullptr : &last).Collect();
  const auto isChangedMask = [](const Entry& entry) {
    return entry.changed && dynamic_cast<const SpriteMask*>(entry.drawable);
  };
  const bool masksChanged = !afresh && std::ranges::any_of(entries, isChangedMask);
  if (masksChanged) {
    for (Entry& entry : entries) entry.changed = true;
  }
  const std::vector<Entry*> sorted = Sorted(entries);

  std::vector<Shot> shots;
  for (const Camera* camera : cameras) {
    if (!camera->TargetTexture()) shots.push_back({camera, WorldToPixels(*camera), camera->PixelSize()});
  }
  Cover& cover = Global<Cover>();
  const auto record = [&](size_t index) {
    Shot& shot = shots[index];
    const bool kept = !afresh && index < last.shots.size() && shot.LooksAs(last.shots[index]);
    const Shot* before = kept ? &last.shots[index] : nullptr;
    shot.recording.Reserve(before ? before->recording.list.size() : entries.size());
    Recorder recorder(*shot.camera, sorted, shot.recording, before, index,
                      before && !masksChanged ? before->masks : nullptr);
    const bool hides = recorder.RecordAll(cover.drawable.Get());
    shot.masks = recorder.Masks();
    return hides;
  };

  // The last camera that shows the cover goes first: while the cover hides all, the cameras before it, and whatever
  // they would show, are not asked for anything. Nothing is taken over from them when they show again.
  const auto covering = std::ranges::find(entries, cover.drawable.Get(), &Entry::drawable);
  size_t first = 0;
  for (size_t i = shots.size(); covering != entries.end() && i-- > 0;) {
    if (shots[i].camera->Shows(covering->layer)) {
      first = i;
      break;
    }
  }
  const bool hides = !shots.empty() && record(first);
  for (size_t i = 0; i < shots.size(); ++i) {
    if (i < first && hides) shots[i].camera = nullptr;
    if (i != first && shots[i].camera) record(i);
  }

  Recording screen;
  screen.Reserve(last.screenSize);
  if (!hides) screen.Add(Fill(Screen::Current().Size(), kBlack), nullptr);
  for (const Shot& shot : std::span(shots).subspan(hides ? first : 0)) {
    screen.Append(shot.recording, 0, shot.recording.list.size());
  }
  cover.sources = std::move(screen.sources);
  Recorder(screen).RecordOverlay();
  last = {.valid = true,
          .revision = revision,
          .entries = std::move(entries),
          .shots = std::move(shots),
          .screenSize = screen.list.size()};
  return std::move(screen.list);
}

}  // namespace Tovane
