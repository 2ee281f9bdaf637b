#pragma once

#include <cstddef>

#include "core/exact/rational.h"

namespace solver {

// The least positive rational that both |a| and |b| divide a whole number of times: for
// integers their least common multiple, for fractions lcm(numerators) / gcd(denominators).
// Neither may be zero (std::domain_error).
Rational CommonMultiple(const Rational& a, const Rational& b);

// How long the value is written: the bits of its numerator and denominator together.
std::size_t BitLength(const Rational& value);

}  // namespace solver
