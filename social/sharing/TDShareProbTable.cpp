/*
 * Draws a percentage from the first row whose level range, both ends included, holds the level,
 * and falls back to a fixed text.
 */
#include "social/sharing/TDShareProbTable.h"

#include "platform/base/Random.h"

namespace Tovane {

std::string TDShareProbTable::GetProbByLevel(int level) {
  for (const TDShareProb& row : dataList()) {
    if (level < row.levelMin || level > row.levelMax) continue;
    return Format("{0:F2}", Random::Range(static_cast<float>(row.probMin), static_cast<float>(row.probMax)));
  }
  return "99.00";
}

}  // namespace Tovane
