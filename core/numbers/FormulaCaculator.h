// Values that grow with the level, by formula type, from a few coefficients.
#pragma once

#include <span>

#include "core/numbers/BigInteger.h"

namespace Tovane::FormulaCaculator {

// a0, a1, a2 are the coefficients; an unknown type, or too few coefficients, gives 0.
//   1: lvl × a1 + a0
//   2: a0 + the sum over n from lvl - 1 down to 0 of (n × a2 + a1)
//   3: ((lvl + 1) ^ a1 + a2) × a0, the power in single precision
//   4: a0 + the sum over l from lvl down to 0 of a1 × ((l + 1)^4 - l^4), each difference as 6l² + 4l³ + 4l + 1 in
//      single precision
//   7: a0 + a1 × (lvl - 1) + a2 × (lvl - 1)(lvl - 2) / 2, with lvl - 1 and the product wrapping in 32 bits
// Throws std::domain_error when a single-precision term is not a whole number.
BigInteger CalcFormulaVal(int type, int lvl, std::span<const BigInteger> args);

}  // namespace Tovane::FormulaCaculator
