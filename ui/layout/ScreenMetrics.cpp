/*
 * Turns the screen's pixels and density into sizes, classes and scale factors. Conversions between
 * pixels, density units, inches and centimetres go through GetDPI, and the size class is kept in a
 * global cache after its first use. Apart from these, one singleton sorts the screen by its
 * proportions, and another compares the root canvas with its reference resolution to rescale
 * nodes.
 */
#include "ui/layout/ScreenMetrics.h"

#include <cmath>

#include "platform/render/Screen.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {
namespace DisplayMetricsUtil {
namespace {

constexpr float kCentimetresPerInch = 2.54f;

// Computed once in a run.
struct ScreenSizeCache {
  std::optional<ScreenSize> size;
};

// To one decimal, a half to the even neighbour.
float ToTenths(float value) { return std::nearbyint(value * 10) / 10; }

}  // namespace

float GetDPI() {
  const float engine = Screen::Current().dpi;
  // A density of 0 or less counts as unknown; the fallback also keeps GetScale above zero, and
  // PixelToDp divides by it.
  float dpi = engine > 0 ? engine : DEFAULT_DPI;
  if (DisplayMetricsAndroid::IsAndroid && DisplayMetricsAndroid::DensityDPI > 0)
    dpi = DisplayMetricsAndroid::DensityDPI;
  return dpi;
}

float GetScale() { return GetDPI() / DEFAULT_DPI; }
int DpToPixel(float dp) { return static_cast<int>(GetScale() * dp + 0.5f); }
// At 320 dpi the scale is 2, so 600 pixels give 300 - 0.5, cut to 299.
int PixelToDp(float px) { return static_cast<int>(px / GetScale() - 0.5f); }

ResolutionType GetResolutionType() {
  const float scale = GetScale();
  // The bounds are strict: 240 dpi is a scale of exactly 1.5 and still hdpi, and 160 dpi is mdpi.
  if (scale > 1.5f) return ResolutionType::xhdpi;
  if (scale > 1) return ResolutionType::hdpi;
  if (scale > 0.75f) return ResolutionType::mdpi;
  return ResolutionType::ldpi;
}

ScreenSize GetScreenSize() {
  constexpr int kTablet = 500, kSmartphone = 300;
  std::optional<ScreenSize>& cached = Global<ScreenSizeCache>().size;
  if (!cached) {
    // Turning the screen leaves its short side alone, but a new resolution or density goes
    // unnoticed once this is cached.
    const int dp = GetShortSideInDP();
    cached = dp > kTablet        ? ScreenSize::tablet
             : dp >= kSmartphone ? ScreenSize::smartphone
                                 : ScreenSize::smartphoneSmall;
  }
  return *cached;
}

ScreenSize GetScreenSize_DEBUG() { return Global<ScreenSizeCache>().size.value_or(ScreenSize::smartphoneSmall); }

bool IsScreenSizeSmartphoneSmall() { return GetScreenSize() == ScreenSize::smartphoneSmall; }
bool IsScreenSizeSmartphone() { return GetScreenSize() == ScreenSize::smartphone; }
bool IsScreenSizeTablet() { return GetScreenSize() == ScreenSize::tablet; }

int GetShortSide() { return std::min(Screen::Current().width, Screen::Current().height); }
int GetLongSide() { return std::max(Screen::Current().width, Screen::Current().height); }
bool isScreenPortrait() { return Screen::Current().width < Screen::Current().height; }

float GetShortSideInInch() { return ToTenths(GetShortSide() / GetDPI()); }
// Rounded only after the conversion: 720 pixels at 320 dpi are 5.715 centimetres, so 5.7, where
// the rounded 2.2 inches would give 5.6.
float GetShortSideInCentimeters() { return ToTenths(GetShortSide() / GetDPI() * kCentimetresPerInch); }
int GetShortSideInDP() { return PixelToDp(GetShortSide()); }
float GetLongSideInInch() { return ToTenths(GetLongSide() / GetDPI()); }
float GetLongSideInCentimeters() { return ToTenths(GetLongSide() / GetDPI() * kCentimetresPerInch); }
int GetLongSideInDP() { return PixelToDp(GetLongSide()); }

}  // namespace DisplayMetricsUtil

ScreenType ScreenAdjustMgr::GetScreenType() {
  // A type set from outside stays until None is set, which makes the next call classify again.
  if (m_ScreenType == ScreenType::None) Classify();
  return m_ScreenType;
}

void ScreenAdjustMgr::Classify() {
  const Vec2 screen = Screen::Current().Size();
  const float ratio = screen.x / screen.y, inverse = screen.y / screen.x;
  m_ScreenType = inverse >= JudgeVaule || ratio >= JudgeVaule ? ScreenType::IPhoneX : ScreenType::Normal;
  WedthHeightRatio = ratio > 1 ? ratio : inverse;
}

void ResolutionHelper::OnSingletonInit() {
  Canvas& canvas = Ref(UIMgr::S().uiRoot())->rootCanvas();
  m_CanvasScaler = canvas.GetNode().Get<CanvasScaler>();
  m_CanvasRoot = &canvas.GetNode();
}

Vec2 ResolutionHelper::Factors(ResolutionMode mode) const {
  const Vec2 canvas = m_CanvasRoot->Size(), reference = m_CanvasScaler->ReferenceResolution();
  const Vec2 factors(canvas.x / reference.x, canvas.y / reference.y);
  // On a canvas of 1200 by 800 with a reference of 1000 by 800 the factors are 1.2 and 1;
  // KeepRatio takes the smaller for both axes, so nothing is stretched.
  if (mode == ResolutionMode::KeepRatio) return {std::min(factors.x, factors.y), std::min(factors.x, factors.y)};
  return factors;
}

Vec3 ResolutionHelper::TranslateScale(Vec3 standardScale, ResolutionMode mode) const {
  const Vec2 factors = Factors(mode);
  return {standardScale.x * factors.x, standardScale.y * factors.y, 0};
}

void ResolutionHelper::AdapterResolution(Node& rect, ResolutionMode mode) const {
  const Vec2 factors = Factors(mode);
  const Vec3 scale = rect.LocalScale();
  // Multiplies what the node has now, so a second call compounds: at a factor of 1.2 a scale of 1
  // becomes 1.2, then 1.44.
  rect.SetLocalScale({scale.x * factors.x, scale.y * factors.y, scale.z});
  rect.SetAnchoredPosition(rect.AnchoredPosition() * factors);
}

}  // namespace Tovane
