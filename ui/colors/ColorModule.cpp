/*
 * Loads a colour list once, when the singleton is set up, and answers lookups by index or by
 * interpolating between neighbours. If loading fails, both lookups log and return the default
 * colour.
 */
#include "ui/colors/ColorModule.h"

#include "core/log/Log.h"
#include "res/config/ConfigAsset.h"

namespace Tovane {
namespace ColorGradientHelper {

Color CalcualteColor(const std::vector<Color>& colors, float precent) {
  if (colors.empty()) {
    Log::e("No colours to take a gradient of");
    return {};
  }
  if (precent >= 1) return colors.back();
  if (precent <= 0) return colors.front();
  const size_t last = colors.size() - 1;
  const float segment = 1.0f / last;
  const size_t index = static_cast<size_t>(precent / segment);
  // With one colour, last is 0, segment is infinite and index is 0, so this returns before a
  // neighbour is read.
  if (index >= last) return colors.back();
  // Three colours at 0.75: segment is 0.5, index is 1 and t is 0.5, halfway from the second to the
  // third.
  const float t = (precent - index * segment) / segment;
  return Lerp(colors[index], colors[index + 1], t);
}

}  // namespace ColorGradientHelper

void ColorModule::OnSingletonInit() {
  m_Config = ParseConfigAsset<ColorConfig>(LoadConfigAsset("ColorModule", kConfigPath));
  if (!m_Config) Log::e("Not Find Color Config.");
}

void ColorModule::Init() { Log::i("Init ColorModule."); }

Color ColorModule::GetColor(float precent) const {
  return ColorGradientHelper::CalcualteColor(m_Config ? m_Config->colors : std::vector<Color>(), precent);
}

Color ColorModule::GetColorByIndex(int index) const {
  if (!m_Config || index < 0 || static_cast<size_t>(index) >= m_Config->colors.size()) {
    Log::e("No colour {0} in the colour list", index);
    return {};
  }
  return m_Config->colors[index];
}

}  // namespace Tovane
