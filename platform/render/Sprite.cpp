/*
 * Makes sprites from SVG text or from pixels and draws them at whatever size is wanted. For an SVG
 * the root's attributes are checked once and the text is kept; each drawing then rewrites width,
 * height and viewBox in a copy, so a part or a band of the picture is just another view. Large
 * drawings are cut into bands for several threads, and one semaphore, shared by all sprites,
 * limits how many run together. An empty m_Svg marks a sprite made of pixels, which takes its own
 * path in each method.
 */
#include "platform/render/Sprite.h"

#include <future>
#include <semaphore>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/RasterFiles.h"

namespace Tovane {
namespace {

// At 1334 by 750 pixels a band is 75000 / 1334 = 56 rows, which makes 13 full bands and a last one
// of 22 rows.
constexpr int kPixelsToABand = 75'000, kDrawingThreads = 4;

// Each drawing holds a band's pixels a few times over while it runs, so however many pictures are drawn at once, only
// this many drawings run together.
std::counting_semaphore<kDrawingThreads>& Drawings() {
  static std::counting_semaphore<kDrawingThreads> drawings(kDrawingThreads);
  return drawings;
}

// Gives the turn back in the destructor, so a drawing that throws does not lose it for good. A
// copy would give back one turn twice.
struct DrawingTurn {
  DrawingTurn() { Drawings().acquire(); }
  ~DrawingTurn() { Drawings().release(); }
  DrawingTurn(const DrawingTurn&) = delete;
};

// The value of one of the root's attributes, as a view into the text.
std::optional<std::string_view> RootAttribute(std::string_view svg, const std::string& name) {
  const size_t start = svg.find("<svg");
  if (start == svg.npos) return std::nullopt;
  // Without a closing '>' the count becomes huge and substr stops at the end of the text.
  const std::string_view root = svg.substr(start, svg.find('>', start) - start);
  const std::string opening = name + "=\"";
  for (size_t at = root.find(opening); at != root.npos; at = root.find(opening, at + 1)) {
    const std::string_view rest = root.substr(at + opening.size());
    // The character before the name must be blank, or a search for width would stop at
    // stroke-width. There is such a character, since root starts with "<svg".
    if (Trim(root.substr(at - 1, 1)).empty()) return rest.substr(0, rest.find('"'));
  }
  return std::nullopt;
}

float ReadSide(std::string_view svg, const std::string& name) {
  const float side = ParseNumber<float>(RootAttribute(svg, name).value_or("")).value_or(0);
  // A missing or unreadable attribute has become 0 by now and fails here. Written as a negation,
  // the test turns away NaN as well.
  if (!(side > 0 && std::isfinite(side))) throw DataError("the <svg> element needs a " + name + " in plain numbers");
  return side;
}

std::optional<std::array<float, 4>> ReadFourNumbers(std::string_view svg, const std::string& name) {
  const std::optional<std::string_view> text = RootAttribute(svg, name);
  if (!text) return std::nullopt;
  const std::vector<std::string_view> words = Split(*text, ' ');
  std::array<float, 4> numbers;
  for (size_t i = 0; i < numbers.size(); ++i) {
    // A wrong count of words turns the numbers into NaN, so it ends in the same error as a word
    // that is no number.
    numbers[i] = words.size() == numbers.size() ? ParseNumber<float>(words[i]).value_or(NAN) : NAN;
    if (!std::isfinite(numbers[i])) throw DataError(name + " needs four numbers with a space between each two");
  }
  return numbers;
}

Border ReadBorder(std::string_view svg, Vec2 size) {
  const auto [left, top, right, bottom] = ReadFourNumbers(svg, "data-border").value_or(std::array<float, 4>());
  // Without the attribute all four are 0, which passes. In a picture 100 wide, a left of 60 with a
  // right of 50 comes to 110 and throws.
  if (std::min({left, top, right, bottom}) < 0 || left + right > size.x || top + bottom > size.y) {
    throw DataError("data-border does not fit the picture");
  }
  return {left, top, right, bottom};
}

Rect ReadView(std::string_view svg, Vec2 size) {
  const auto [x, y, width, height] = ReadFourNumbers(svg, "viewBox").value_or(std::array{0.0f, 0.0f, size.x, size.y});
  if (width <= 0 || height <= 0) throw DataError("viewBox is empty");
  return {x, y, width, height};
}

void SetAttribute(std::string& svg, const std::string& name, const std::string& value) {
  if (const std::optional<std::string_view> old = RootAttribute(svg, name)) {
    // The old value is a view into svg itself, so the distance between the two pointers is its
    // offset there.
    svg.replace(old->data() - svg.data(), old->size(), value);
  } else {
    // Relies on "<svg" being present, which FromSvg has made sure of: without it ReadSide throws.
    svg.insert(svg.find("<svg") + 4, Format(" {0}=\"{1}\"", name, value));
  }
}

// Draws that part of the picture, in its own units, so that it fills exactly that many pixels.
Bitmap DrawPart(const std::string& picture, const Rect& part, int width, int height) {
  std::string svg = picture;
  SetAttribute(svg, "width", std::to_string(width));
  SetAttribute(svg, "height", std::to_string(height));
  SetAttribute(svg, "viewBox", Format("{0:F4} {1:F4} {2:F4} {3:F4}", part.x, part.y, part.width, part.height));
  // Taken only once the text is ready, and held for a single drawing. DrawInBands holds no turn
  // while it waits for its helpers, so they cannot block each other.
  const DrawingTurn turn;
  return Bitmap::FromSvg(svg);
}

// A background takes several frames' time to draw, so a few threads share it out in bands.
Bitmap DrawInBands(const std::string& svg, const Rect& view, int width, int height) {
  Bitmap whole(width, height);
  // A picture wider than 75,000 pixels would otherwise get bands of no rows, and nextTop would
  // never advance.
  const int bandHeight = std::max(1, kPixelsToABand / width);
  const float unitsPerRow = view.height / height;
  std::atomic<int> nextTop = 0;
  const auto work = [&] {
    // Each fetch_add hands out a different top, so no two threads write the same rows of whole and
    // no lock is needed.
    for (int top; (top = nextTop.fetch_add(bandHeight)) < height;) {
      const int rows = std::min(bandHeight, height - top);
      const Bitmap band =
          DrawPart(svg, {view.x, view.y + top * unitsPerRow, view.width, rows * unitsPerRow}, width, rows);
      std::copy(band.Row(0), band.Row(rows), whole.Row(top));
    }
  };
  std::vector<std::future<void>> helpers;
  // Three helpers and the calling thread make up kDrawingThreads.
  for (int i = 1; i < kDrawingThreads; ++i) helpers.push_back(std::async(std::launch::async, work));
  work();
  // Passes on an exception from a helper. If work() throws on this thread instead, the futures'
  // destructors still wait for the helpers, and they run before whole, nextTop and work go,
  // because helpers was declared last.
  for (std::future<void>& helper : helpers) helper.get();
  return whole;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromSvg(std::string text) {
  const auto sprite = std::make_shared<Sprite>();
  sprite->m_Size = {ReadSide(text, "width"), ReadSide(text, "height")};
  sprite->m_Border = ReadBorder(text, sprite->m_Size);
  sprite->m_View = ReadView(text, sprite->m_Size);
  // Must come before the move, which leaves nothing dependable in text to hash.
  sprite->m_Fingerprint = std::hash<std::string>()(text);
  sprite->m_Svg = std::move(text);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(Bitmap pixels) {
  const auto sprite = std::make_shared<Sprite>();
  const std::string_view bytes(reinterpret_cast<const char*>(pixels.Row(0)), pixels.Bytes());
  sprite->m_Size = Vec2(pixels.Width(), pixels.Height());
  // The width tells apart pictures with the same bytes in another shape, such as 2 by 8 and 4 by
  // 4. The bytes are a view into pixels, so they are hashed before the move.
  sprite->m_Fingerprint = std::hash<std::string_view>()(bytes) + pixels.Width();
  sprite->m_Pixels = std::move(pixels);
  return sprite;
}

Bitmap Sprite::Pixels() const { return Rasterize(std::ceil(m_Size.x), std::ceil(m_Size.y)); }

Bitmap Sprite::Rasterize(int width, int height) const {
  if (m_Svg.empty()) return m_Pixels.Resized(width, height);
  // Exactly 150,000 pixels, say 400 by 375, are still drawn in one piece; bands start above that.
  return (width * height > 2 * kPixelsToABand ? DrawInBands : DrawPart)(m_Svg, m_View, width, height);
}

// An SVG draws only what lies within its view, so a part costs no more than its own pixels.
Bitmap Sprite::RasterizePart(const Rect& part, int width, int height) const {
  if (m_Svg.empty()) return Picture::RasterizePart(part, width, height);
  return DrawingOfPart(part, width, height)();
}

// Drawing an SVG touches nothing shared, so it takes a copy of the text to another thread.
Sprite::Drawing Sprite::DrawingOfPart(const Rect& part, int width, int height) const {
  // Null for a sprite made of pixels, which is why RasterizePart tests for that before it calls
  // the result.
  if (m_Svg.empty()) return nullptr;
  // The part is in fractions of the picture. With a view of 0, 0, 200, 100, the right half {0.5,
  // 0, 0.5, 1} becomes {100, 0, 100, 100}.
  const Rect view{m_View.x + part.x * m_View.width, m_View.y + part.y * m_View.height, part.width * m_View.width,
                  part.height * m_View.height};
  Drawing draw = [svg = m_Svg, view, width, height] {
    return (width * height > 2 * kPixelsToABand ? DrawInBands : DrawPart)(svg, view, width, height);
  };
  if (!RasterFiles::Keeps(Path())) return draw;
  return RasterFiles::Through(Path(), m_Fingerprint, part, width, height, std::move(draw));
}

Picture::FileCheck Sprite::KeptAsPixels(const Rect& part, int width, int height) const {
  if (m_Svg.empty() || !RasterFiles::Keeps(Path())) return nullptr;
  // These are the values that DrawingOfPart hands to RasterFiles::Through, and the two must stay
  // alike for the check to ask about the same drawing. They are copied, so the check does not need
  // the sprite.
  return [path = Path(), fingerprint = m_Fingerprint, part, width, height] {
    return RasterFiles::Holds(path, fingerprint, part, width, height);
  };
}

SpriteAtlas::SpriteAtlas(AssetStore& store, std::string_view folder) {
  // SVGs go in first, and GetSprite returns the first match, so an SVG wins over a PNG of the same
  // name.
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
