#pragma once

#include "core/exact/rational.h"

namespace solver {

// Whole numbers and powers of ten of exact values, for the round steps of a picture's axes.

// The integer at or below the value, and the one at or above it.
Rational Floor(const Rational& value);
Rational Ceiling(const Rational& value);

// 10^exponent.
Rational PowerOfTen(long exponent);

// The exponent k with 10^k <= value < 10^(k + 1), for a positive value.
long DecimalExponent(const Rational& value);

// The value rounded to an integer, a half away from zero.
Rational RoundedToInteger(const Rational& value);

}  // namespace solver
