#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/exact/rational.h"
#include "core/solver/failure.h"

namespace solver {

// The conversions between texts and numbers. All of them are locale-free: a Bulgarian desktop
// session must not change what a text means or how a number is written.

// The correctly rounded double of a number text. A decimal is, in this order: an optional sign (+,
// - or the minus sign U+2212), digits with at most one decimal separator (point or comma), an
// optional exponent (e or E, optional sign, digits). A number text is a decimal, or a fraction: a
// decimal, "/" and a decimal without a sign ("3/4", "-1,5/2"), rounded once from its exact value;
// optional blanks (space, tab, no-break space) may stand around each part. Anything else, the
// empty text and a zero denominator included, is a conversion failure at `entry`; a value (or a
// fraction's numerator) beyond the double range is an overflow failure at `entry`; one below it
// becomes subnormal or zero, as does a fraction over a denominator beyond the range ("1/1e400").
// Without an entry the text is read outside a solve.
double TextToNumber(std::string_view text, std::optional<EntryPlace> entry = std::nullopt);

// Why a text is no number, as TextToNumber would fail on it: a conversion (with its fault) or an
// overflow.
struct NumberProblem {
  FailureKind kind = FailureKind::kConversion;
  TextFault fault = TextFault::kNotANumber;
  bool operator==(const NumberProblem&) const = default;
};

// A text read by the rules of TextToNumber, which throws what this gives as data: the double,
// or the problem, for the readers that ask whether a text is a number and why not.
struct NumberReading {
  double value = 0;  // the double where the text is a number
  std::optional<NumberProblem> problem;
  bool IsNumber() const { return !problem.has_value(); }
};
NumberReading ReadNumber(std::string_view text);

// The exact value of a text that TextToNumber reads: the decimal or the fraction as typed, zero
// where TextToNumber gives a zero (a value too small for double precision counts as zero); none
// for a text that is no number or lies beyond the double range.
std::optional<Rational> ExactValue(std::string_view text);

// Round to nearest, ties to even; an overflow failure in storing `determinant` when the rounded
// value is beyond the single range.
float ToSingle(double value, Quantity determinant);

// The shortest digits that read back as the same single, with a decimal comma: plain notation for
// magnitudes from 0,0001 up to below 10^9 (integers exact, "134217728"), exponent notation outside
// it ("1e+30", "1e-05"). Both zeros are written "0".
std::string SingleToText(float value);

// The same rules for a double-precision value, with the shortest digits that read back as it.
std::string DoubleToText(double value);

std::string IntegerToText(int value);

}  // namespace solver
