#include "platform/render/pixels/Blitter.h"

#include <ranges>

#include "platform/base/Reversed.h"
#include "platform/render/pixels/Blending.h"
#include "platform/render/pixels/Sampler.h"

namespace Tovane {
namespace {

constexpr Pixel kUntinted = 0xffffffff;
constexpr float kHoleSoftness = 3;  // In pixels.
constexpr float kSweepHalfWidth = 0.15f, kSweepSlant = 0.2f, kSweepBrightness = 0.6f;

Pixel Greyed(Pixel pixel) {
  const Pixel grey = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
  return (pixel & 0xff000000) | grey * 0x010101;
}

// The band starts and ends just outside the quad.
Pixel Swept(Pixel pixel, Vec2 inSquare, float progress) {
  constexpr float kRunUp = kSweepHalfWidth + kSweepSlant;
  const float distance = inSquare.x + (inSquare.y - 0.5f) * kSweepSlant - Lerp(-kRunUp, 1 + kRunUp, progress);
  const float light = Clamp01(1 - std::abs(distance) / kSweepHalfWidth) * kSweepBrightness;
  return Mix(pixel, (pixel >> 24) * 0x01010101, static_cast<int>(light * kFullWeight));
}

float SectorCoverage(const Sector& sector, Vec2 inSquare, Vec2 sides) {
  const Vec2 fromCenter = (inSquare - Vec2(0.5f, 0.5f)) * sides;
  const float half = std::abs(sector.sweep) / 2, angle = std::atan2(-fromCenter.y, fromCenter.x) / kRadiansPerDegree;
  const float inside = half - std::abs(std::remainder(angle - sector.start - sector.sweep / 2, 360.0f));
  return half > 0 ? Clamp01(inside * kRadiansPerDegree * fromCenter.Length() + 0.5f) : 0;
}

// One command within one area.
class Stroke {
 public:
  Stroke(const DrawCommand& command, const PixelBox& area)
      : m_Command(command), m_Sampler(command, area), m_Tint(ToPixel(command.color.ToBytes())) {
    for (const DrawCommand& mask : command.masks) m_Masks.emplace_back(mask, m_Sampler.Box());
    const Shader shader = command.effect.shader;
    m_IsPlain = command.color == command.bottomColor && !IsSector() && command.masking == Masking::None &&
                (shader == Shader::Default || shader == Shader::Additive);
  }

  bool IsOpaque() const {
    return m_IsPlain && m_Command.effect.shader == Shader::Default && m_Tint >> 24 == 255 && m_Sampler.IsOpaque();
  }

  bool Hides(const PixelBox& area) const { return m_Sampler.Box() == area && IsOpaque(); }

  void PaintOn(Bitmap& target) {
    if (m_Sampler.Box().Empty()) return;
    for (int y = m_Sampler.Box().top; y < m_Sampler.Box().bottom; ++y) {
      const Sampler::Run run = m_Sampler.Row(y);
      const std::span<Pixel> into(target.Row(y) + run.left, run.pixels.size());
      const Pixel* pixels = Shaded(run, y);
      if (IsOpaque()) {
        std::copy_n(pixels, into.size(), into.data());
      } else if (m_Command.effect.shader == Shader::Additive) {
        AddRun(into, pixels);
      } else {
        BlendRun(into, pixels);
      }
    }
  }

 private:
  bool IsSector() const { return std::abs(m_Command.sector.sweep) < 360; }

  const Pixel* Shaded(const Sampler::Run& run, int y) {
    if (m_IsPlain && m_Tint == kUntinted) return run.pixels.data();

    // Every row of a plain rectangle is like its first.
    if (m_IsPlain && m_Sampler.IsOpaque() && !m_Command.picture && !m_Row.empty()) return m_Row.data();

    m_Row.resize(run.pixels.size());
    if (m_Command.color == m_Command.bottomColor) {
      TintRun(m_Row, run.pixels.data(), m_Tint);
    } else {
      const float down = Clamp01(m_Sampler.InUnitSquare(run.left + m_Row.size() / 2, y).y);
      TintRun(m_Row, run.pixels.data(), ToPixel(Lerp(m_Command.color, m_Command.bottomColor, down).ToBytes()));
    }
    if (!m_IsPlain) ApplyEffects(run.left, y);
    if (m_Command.masking != Masking::None) ApplyMasks(run.left, y);
    return m_Row.data();
  }

  void ApplyEffects(int left, int y) {
    const auto change = [&](auto changed) {
      for (int x = left; Pixel & pixel : m_Row) pixel = changed(pixel, x++);
    };
    const Effect& effect = m_Command.effect;
    if (effect.shader == Shader::Grey) {
      change([](Pixel pixel, int) { return Greyed(pixel); });
    } else if (effect.shader == Shader::Sweep) {
      change([&](Pixel pixel, int x) { return Swept(pixel, m_Sampler.InUnitSquare(x, y), effect.amount); });
    } else if ((effect.shader == Shader::Spotlight || effect.shader == Shader::Wipe) && effect.amount > 0) {
      change([&](Pixel pixel, int x) {
        const Vec2 away = Vec2(x + 0.5f, y + 0.5f) - effect.center;
        return Fade(pixel, Clamp01((std::sqrt(away.x * away.x + away.y * away.y) - effect.amount) / kHoleSoftness));
      });
    }
    if (!IsSector()) return;
    change([&](Pixel pixel, int x) {
      return Fade(pixel, SectorCoverage(m_Command.sector, m_Sampler.InUnitSquare(x, y), m_Sampler.Sides()));
    });
  }

  void ApplyMasks(int left, int y) {
    const PixelBox& box = m_Sampler.Box();
    m_Shape.assign(box.Width(), 0);
    for (Sampler& mask : m_Masks) {
      const Sampler::Run run = mask.Row(y);
      if (!run.pixels.empty()) BlendRun({&m_Shape[run.left - box.left], run.pixels.size()}, run.pixels.data());
    }
    for (size_t i = 0; i < m_Row.size(); ++i) {
      const float inside = (m_Shape[left - box.left + i] >> 24) / 255.0f;
      m_Row[i] = Fade(m_Row[i], m_Command.masking == Masking::Inside ? inside : 1 - inside);
    }
  }

  const DrawCommand& m_Command;
  Sampler m_Sampler;
  std::vector<Sampler> m_Masks;
  Pixel m_Tint;
  bool m_IsPlain;  // One tint is all that happens to the picture.
  std::vector<Pixel> m_Row, m_Shape;
};

}  // namespace

// From the front, so that what lies behind an opaque picture is neither rasterised nor painted.
void Paint(const DrawList& list, Bitmap& target, const PixelBox& area) {
  std::vector<Stroke> strokes;
  strokes.reserve(list.size());
  for (const DrawCommand& command : Reversed(list)) {
    if (!(command.box & area).Empty() && strokes.emplace_back(command, area).Hides(area)) break;
  }
  for (Stroke& stroke : Reversed(strokes)) stroke.PaintOn(target);
}

}  // namespace Tovane
