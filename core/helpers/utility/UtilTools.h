// Random picks from lists of whole numbers, and the ends of calendar periods for offers that run out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singleton/TSingleton.h"
#include "platform/time/DateTime.h"

namespace Tovane {

enum class TimeType { Hours, Day, Week, Month, Season, Year };

class UtilTools : public TSingleton<UtilTools> {
 public:
  // `Number` distinct values from [minNum, maxNum). None, with an error, when the range holds fewer than that.
  static std::optional<std::vector<int>> GetRandomArray(int Number, int minNum, int maxNum);
  // `sum` values drawn from the list without putting back. None, with an error, when it holds fewer.
  static std::optional<std::vector<int>> GetRandomArray(const std::vector<int>& lst, int sum);
  static std::vector<int> GetDisturbArray(const std::vector<int>& lst);
  // The values that occur once, last first.
  static std::vector<int> RemoveAllSame(const std::vector<int>& lst);

  // The first moment after the period that holds `now`; a week ends on a Sunday, and a Sunday's week is the next one.
  static DateTime GetTimeEndByType(TimeType timeType, DateTime now);
  // That end, a local time, as seconds since 1970 in universal time.
  static std::string GetTimeEndTsByType(TimeType timeType, DateTime now);
};

}  // namespace Tovane
