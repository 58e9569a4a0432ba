// Colours set when the game is built, handed out by index or by their place along a gradient.
#pragma once

#include <optional>
#include <vector>

#include "core/singleton/TSingleton.h"
#include "platform/base/Math.h"
#include "platform/data/Fields.h"

namespace Tovane {

// Resources/Config/ColorConfig.json: {"colors": ["#ff0000", "#00ff00", ...]}.
struct ColorConfig {
  void Describe(Fields& fields) { FIELDS(colors); }
  std::vector<Color> colors;
};

// The colours of a set of screens, which nothing reads.
struct CustomColorConfig {
  void Describe(Fields& fields) {
    OPTIONAL_FIELDS(StarColors, BtnColors, EnergyColor, GradeColor, TrashColor, BtnColor, SignColors);
  }
  std::vector<Color> StarColors, BtnColors, EnergyColor, GradeColor, TrashColor, BtnColor, SignColors;
};

namespace ColorGradientHelper {

// Along the colours, evenly spaced from 0 to 1; a place below 0 gives the first, at 1 or beyond the last. Without
// colours, opaque white, and a line in the log.
Color CalcualteColor(const std::vector<Color>& colors, float precent);

}  // namespace ColorGradientHelper

class ColorModule : public TSingleton<ColorModule> {
 public:
  static constexpr char kConfigPath[] = "Resources/Config/ColorConfig";

  void OnSingletonInit() override;
  void Init();

  // Opaque white, and a line in the log, when there is no such colour.
  Color GetColor(float precent) const;
  Color GetColorByIndex(int index) const;

  const std::optional<ColorConfig>& colorConfig() const { return m_Config; }

 private:
  std::optional<ColorConfig> m_Config;
};

}  // namespace Tovane
