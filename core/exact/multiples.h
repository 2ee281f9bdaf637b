#pragma once

#include "core/exact/rational.h"

namespace solver {

// The least positive rational that both |a| and |b| divide a whole number of times: for
// integers their least common multiple, for fractions lcm(numerators) / gcd(denominators).
// Neither may be zero (std::domain_error).
Rational CommonMultiple(const Rational& a, const Rational& b);

}  // namespace solver
