/*
 * Keeps one large count as four base-1000 parts in the key/value store. A change loads the parts,
 * joins them into a 64-bit total, checks it and splits it again, while comparison and display work
 * on the parts directly.
 */
#include "core/numbers/MeasureUnitHelper.h"

#include "platform/base/Format.h"
#include "platform/storage/KeyValueStore.h"

namespace Tovane::MeasureUnitHelper {
namespace {

struct Unit {
  const char* key;
  const char* suffix;
  int64_t size;
};

constexpr int kScale = 1000;
constexpr std::array<Unit, 4> kUnits = {{{"Bill_count_key", "B", 1'000'000'000},
                                         {"mill_count_key", "M", 1'000'000},
                                         {"thousand_count_key", "K", 1000},
                                         {"normal_count_key", "", 1}}};

// In the order of kUnits.
using Parts = std::array<int, kUnits.size()>;

Parts Load() {
  Parts parts;
  std::ranges::transform(kUnits, parts.begin(), [](const Unit& unit) { return KeyValueStore::GetInt(unit.key); });
  return parts;
}

// Joins from the billions down: 1, 2, 3, 4 becomes 1002, then 1'002'003, then 1'002'003'004.
int64_t TotalOf(const Parts& parts) {
  int64_t total = 0;
  for (const int part : parts) total = total * kScale + part;
  return total;
}

void Store(int64_t total) {
  for (const Unit& unit : kUnits) {
    KeyValueStore::SetInt(unit.key, static_cast<int>(total / unit.size));
    total %= unit.size;
  }
}

}  // namespace

bool AddCount(int billions, int millions, int thousands, int units) {
  const Parts amounts = {billions, millions, thousands, units};
  int64_t total = TotalOf(Load());
  for (size_t i = kUnits.size(); i-- > 0;) {
    total += amounts[i] * kUnits[i].size;
    // Tested after each part, so the order counts: from 0, adding 1 thousand and -1 unit is
    // refused at -1, although the sum is 999. The upper bound keeps the billions storable as an
    // int.
    if (total < 0 || !std::in_range<int>(total / kUnits.front().size)) return false;
  }
  Store(total);
  return true;
}

bool CompareToTotal(int billions, int millions, int thousands, int units) {
  // Arrays compare from the billions down, and the first difference decides.
  return Load() >= Parts{billions, millions, thousands, units};
}

std::string GetTotalCount() {
  const Parts parts = Load();
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    // The next smaller part becomes the fraction: 12 thousands and 500 units give 12.5.
    const float amount = static_cast<float>(parts[i] + static_cast<double>(parts[i + 1]) / kScale);
    if (parts[i] > 0) return Format("{0}{1}", amount, kUnits[i].suffix);
  }
  return std::to_string(parts.back());
}

}  // namespace Tovane::MeasureUnitHelper
