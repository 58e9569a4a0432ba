#include "core/numbers/FormulaCaculator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace Tovane::FormulaCaculator {
namespace {

constexpr int kMantissaBits = 24;

// The exact value of a whole float, of any size. A float too large for a machine integer is still a whole number: its
// mantissa shifted left.
BigInteger Whole(float value) {
  if (!std::isfinite(value) || std::trunc(value) != value) {
    throw std::domain_error("A level formula's term is not a whole number: " + std::to_string(value));
  }
  int exponent = 0;
  const float fraction = std::frexp(std::fabs(value), &exponent);
  const auto mantissa = static_cast<int64_t>(std::ldexp(fraction, kMantissaBits));
  const int shift = exponent - kMantissaBits;
  const BigInteger magnitude = shift >= 0 ? BigInteger(mantissa) << shift : BigInteger(mantissa) >> -shift;
  return value < 0 ? -magnitude : magnitude;
}

// Beyond the range of a float is infinity, as a float reads it.
float AsFloat(const BigInteger& value) { return std::strtof(value.ToString().c_str(), nullptr); }

int32_t Wrapped(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

}  // namespace

BigInteger CalcFormulaVal(int type, int lvl, std::span<const BigInteger> args) {
  const auto needs = [&](size_t count) { return args.size() >= count; };
  switch (type) {
    case 1:
      if (!needs(2)) return 0;
      return BigInteger(lvl) * args[1] + args[0];
    case 2: {
      if (!needs(3)) return 0;
      if (lvl <= 0) return args[0];
      // The sum of n × a2 + a1 over n below lvl, in closed form.
      const BigInteger count(lvl);
      return args[0] + args[2] * (count * (count - 1) / 2) + args[1] * count;
    }
    case 3: {
      if (!needs(3)) return 0;
      const float power = std::pow(static_cast<float>(int64_t{lvl} + 1), AsFloat(args[1]));
      return (Whole(power) + args[2]) * args[0];
    }
    case 4: {
      if (!needs(2)) return 0;
      BigInteger sum = args[0];
      for (int64_t l = lvl; l >= 0; --l) {
        const auto x = static_cast<float>(l);
        const float term = 6 * x * x + 4 * x * x * x + 4 * x + 1;
        sum = sum + args[1] * Whole(term);
      }
      return sum;
    }
    case 7: {
      if (!needs(3)) return 0;
      const int32_t before = Wrapped(int64_t{lvl} - 1);
      const int32_t product = Wrapped(int64_t{before} * Wrapped(int64_t{lvl} - 2));
      return args[0] + args[1] * BigInteger(before) + args[2] * BigInteger(product) / 2;
    }
    default: return 0;
  }
}

}  // namespace Tovane::FormulaCaculator
