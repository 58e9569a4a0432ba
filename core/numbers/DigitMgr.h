// Counts shortened to a few digits and a unit letter (1234567 is 1234K), countdowns, multipliers and play times.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/singleton/TSingleton.h"
#include "platform/base/Enum.h"

namespace Tovane {

NAMED_ENUM(DigitSign, K, M, G, T, P, E, Z, Y, B, N, D, None);

class DigitMgr : public TSingleton<DigitMgr> {
 public:
  // The first (L mod 3) + 3 characters of the number's L-character text, when L is above 5; else the number.
  int GetShowDigitSum(int64_t digit) const;
  // Nothing below 6 characters; K from 6, M from 9, G from 12 and so on.
  std::string GetShowDigitSignByLength(int digitLength) const;
  std::string GetShowDigitSumSign(int64_t digit) const;
  // With thousands separators; a negative number is logged as an error and shown all the same.
  std::string GetShowFormatDigitSumSign(int64_t digit) const;

  std::string GetStrDigitSign(DigitSign sign) const;
  // None for an empty text, and, with an error in the log, for a letter that is no sign's.
  DigitSign GetStrDigitSignType(std::string_view strSign) const;

  // Minutes and seconds; the minutes grow past 99.
  std::string GetCountDownBySum(int sum) const;
  // "x 1.5".
  std::string GetInComeByFloatValue(float sum) const;
  // Hours, not limited to 24, minutes and seconds, of the number taken as a 32-bit count of seconds.
  std::string GetGameTimeByS(int64_t s) const;
};

}  // namespace Tovane
