#include "core/numbers/DigitMgr.h"

#include "core/log/Log.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace Tovane {
namespace {

constexpr int kShortestShortened = 6;

}  // namespace

int DigitMgr::GetShowDigitSum(int64_t digit) const {
  const std::string text = std::to_string(digit);
  const auto length = static_cast<int>(text.size());
  if (length < kShortestShortened) return static_cast<int>(digit);
  return *ParseNumber<int>(std::string_view(text).substr(0, length % 3 + 3));
}

std::string DigitMgr::GetShowDigitSignByLength(int digitLength) const {
  if (digitLength < kShortestShortened) return "";
  return GetStrDigitSign(static_cast<DigitSign>(digitLength / 3 - 2));
}

std::string DigitMgr::GetShowDigitSumSign(int64_t digit) const {
  return std::to_string(GetShowDigitSum(digit)) +
         GetShowDigitSignByLength(static_cast<int>(std::to_string(digit).size()));
}

std::string DigitMgr::GetShowFormatDigitSumSign(int64_t digit) const {
  if (digit < 0) Log::e("digit  ={0}", digit);
  return Format("{0:N0}{1}", GetShowDigitSum(digit),
                GetShowDigitSignByLength(static_cast<int>(std::to_string(digit).size())));
}

std::string DigitMgr::GetStrDigitSign(DigitSign sign) const {
  return sign >= DigitSign::K && sign < DigitSign::None ? EnumName(sign) : "";
}

DigitSign DigitMgr::GetStrDigitSignType(std::string_view strSign) const {
  if (strSign.empty()) return DigitSign::None;
  const std::optional<DigitSign> sign = ParseEnum<DigitSign>(strSign);
  if (sign && *sign != DigitSign::None) return *sign;
  Log::e("strSign = {0}", strSign);
  return DigitSign::None;
}

std::string DigitMgr::GetCountDownBySum(int sum) const { return Format("{0:00}{1}{2:00}", sum / 60, ":", sum % 60); }

std::string DigitMgr::GetInComeByFloatValue(float sum) const { return Format("{0}{1:f1}", "x ", sum); }

std::string DigitMgr::GetGameTimeByS(int64_t s) const {
  const auto seconds = static_cast<int32_t>(s);
  return Format("{0:D2}{1}{2:D2}{3}{4:D2}", seconds / 3600, ":", seconds % 3600 / 60, ":", seconds % 60);
}

}  // namespace Tovane
