// What the framework knows of the screen: its density and size classes, its shape, and the scale of the interface
// against its reference resolution.
#pragma once

#include "core/singleton/TSingleton.h"
#include "core/singleton/TTetherSingleton.h"
#include "platform/widgets/Canvas.h"

namespace Tovane {

// What a phone reports of its display. This is no phone, so all of it is 0 and the engine's figures serve.
namespace DisplayMetricsAndroid {
inline constexpr bool IsAndroid = false;
inline constexpr float Density = 0, ScaledDensity = 0, XDPI = 0, YDPI = 0;
inline constexpr int DensityDPI = 0, HeightPixels = 0, WidthPixels = 0, ShortSidePixels = 0, LongSidePixels = 0;
}  // namespace DisplayMetricsAndroid

namespace DisplayMetricsUtil {

inline constexpr float DEFAULT_DPI = 160;

NAMED_ENUM(ResolutionType, ldpi, mdpi, hdpi, xhdpi);
NAMED_ENUM(ScreenSize, smartphoneSmall, smartphone, tablet);

// The screen's, or 160 when it tells none.
float GetDPI();
float GetScale();  // Pixels to a density-independent pixel.
int DpToPixel(float dp);
int PixelToDp(float px);  // Rounds half a unit down, where DpToPixel rounds it up.

ResolutionType GetResolutionType();
// Worked out once in a run, from the short side.
ScreenSize GetScreenSize();
bool IsScreenSizeSmartphoneSmall();
bool IsScreenSizeSmartphone();
bool IsScreenSizeTablet();

int GetShortSide();
int GetLongSide();
bool isScreenPortrait();
float GetShortSideInInch();
float GetShortSideInCentimeters();
int GetShortSideInDP();
float GetLongSideInInch();
float GetLongSideInCentimeters();
int GetLongSideInDP();

inline float GetDPI_Debug() { return GetDPI(); }
inline float GetScale_DEBUG() { return GetScale(); }
// The class as last worked out, without working it out.
ScreenSize GetScreenSize_DEBUG();

}  // namespace DisplayMetricsUtil

NAMED_ENUM(ScreenType, None, Normal, IPhoneX);

// Tells a screen at least twice as long as it is wide, either way round, from an ordinary one.
class ScreenAdjustMgr : public TSingleton<ScreenAdjustMgr> {
 public:
  void OnSingletonInit() override { Classify(); }
  void Init() {}

  ScreenType GetScreenType();
  void SetScreenType(ScreenType type) { m_ScreenType = type; }
  float GetWedthHeightRatio() const { return WedthHeightRatio; }

  float WedthHeightRatio = 0;  // The long side over the short one.
  float JudgeVaule = 2;

 private:
  void Classify();

  ScreenType m_ScreenType = ScreenType::None;
};

NAMED_ENUM(ResolutionMode, Normal, KeepRatio);

// Scales things made for the reference resolution to the root canvas as it is.
class ResolutionHelper : public TTetherSingleton<ResolutionHelper> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Tools]/ResolutionHelper"};

  void OnSingletonInit() override;

  Vec3 TranslateScale(Vec3 standardScale, ResolutionMode mode) const;
  void AdapterResolution(Node& rect, ResolutionMode mode) const;

 private:
  Vec2 Factors(ResolutionMode mode) const;

  Ref<CanvasScaler> m_CanvasScaler;
  Ref<Node> m_CanvasRoot;
};

}  // namespace Tovane
