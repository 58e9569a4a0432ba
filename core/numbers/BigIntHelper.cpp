#include "core/numbers/BigIntHelper.h"

namespace Tovane::BigIntHelper {

std::string Convert2CurrencyFormat(std::string_view msg, int offset) {
  std::string text;
  text.reserve(msg.size() * 2);
  for (size_t i = 0; i < msg.size(); ++i) {
    text += msg[i];
    const auto after = static_cast<long long>(msg.size() - i - 1);
    if (offset != 0 && after >= 2 && after % offset == 0) text += ',';
  }
  return text;
}

}  // namespace Tovane::BigIntHelper
