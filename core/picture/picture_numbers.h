#pragma once

#include <string>
#include <vector>

#include "core/exact/rational.h"

namespace solver::picture {

// Numbers as a picture writes them: a decimal comma, and the minus sign (U+2212) a textbook
// prints rather than a hyphen.

// A tick's label, the value as it is: "−2", "0,5", "1000", "0,0001"; with an exponent beyond
// twenty zeros: "9·10^599", "1,5·10^−30".
std::string PlainNumber(const Rational& value);

// A coordinate of a common point: exact where it is a short fraction (at most four digits above
// and below the bar: "8/7", "−29/14", "3"), else a decimal of four significant digits ("1,143",
// "0,0003333"); beyond 10^9 or below 10^−9 in size with an exponent ("1,235·10^12").
std::string CoordinateText(const Rational& value);

// The point's label: "(8/7; 29/14)", "(1; 2; −3)".
std::string PointLabel(const std::vector<Rational>& coordinates);

}  // namespace solver::picture
