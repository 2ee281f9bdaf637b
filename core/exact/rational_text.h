#pragma once

#include <cstddef>
#include <string>

#include "core/exact/rational.h"

namespace solver {

// The ways an exact value is written, all with a decimal comma and a leading "-" for a negative
// value, none of them depending on a locale.

// As a reduced fraction, the sign in front, an integer without "/1": "8/7", "-5/2", "3", "0".
std::string FractionText(const Rational& value);

// In the school notation for decimals, the repeating part in parentheses: "2,5", "1,(142857)",
// "0,1(6)", "-3". Past `max_digits` digits after the comma the expansion is cut with "…": inside
// the parentheses for a long period ("0,(0103092783…)"), at the end for a long decimal.
std::string SchoolDecimalText(const Rational& value, std::size_t max_digits = 24);

// Whether the value has a finite decimal expansion (its reduced denominator has no prime factor
// but 2 and 5).
bool IsFiniteDecimal(const Rational& value);

// As a text the number reader takes back to the same value: a decimal where the value is one
// ("2,5", "-0,125", "1,5e-300" where the plain form would be long), else a fraction ("1/3"), its
// parts shifted by a power of ten where one has more digits than a double holds
// ("5999…993e-24/3e299").
std::string ExactEntryText(const Rational& value);

}  // namespace solver
