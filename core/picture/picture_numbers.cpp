#include "core/picture/picture_numbers.h"

#include <string_view>

#include "core/exact/rational_text.h"
#include "core/exact/rounding.h"

namespace solver::picture {
namespace {

constexpr std::string_view kMinus = "\u2212";
constexpr std::size_t kShortDigits = 4;
constexpr long kSignificantDigits = 4;
// Beyond these powers of ten a decimal would be a long row of zeros.
constexpr long kPlainExponents = 9;

std::string Signed(bool negative, std::string magnitude) {
  return negative ? std::string(kMinus) + magnitude : magnitude;
}

// A non-negative finite decimal with a comma: "1000", "0,0001"; beyond twenty zeros, as
// ExactEntryText writes it, with the exponent as a textbook writes one: "1,5·10^−30".
std::string PlainDecimal(const Rational& magnitude) {
  std::string text = ExactEntryText(magnitude);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  const std::string exponent = text.substr(e + 1);
  text.resize(e);
  text += "·10^";
  if (exponent.starts_with('-')) return text + std::string(kMinus) + exponent.substr(1);
  return text + exponent;
}

}  // namespace

std::string PlainNumber(const Rational& value) {
  return Signed(value.Sign() < 0, PlainDecimal(value.Abs()));
}

std::string CoordinateText(const Rational& value) {
  const Rational magnitude = value.Abs();
  if (magnitude.NumeratorText().size() <= kShortDigits &&
      magnitude.DenominatorText().size() <= kShortDigits) {
    return Signed(value.Sign() < 0, FractionText(magnitude));
  }
  const long exponent = DecimalExponent(magnitude);
  const long shift = kSignificantDigits - 1 - exponent;
  Rational digits = RoundedToInteger(magnitude * PowerOfTen(shift));
  long top = exponent;
  // 9999,5 rounds up to a fifth digit: one decade more.
  if (!(digits < PowerOfTen(kSignificantDigits))) {
    digits = digits / Rational(10);
    ++top;
  }
  if (top > kPlainExponents || top < -kPlainExponents) {
    const Rational mantissa = digits / PowerOfTen(kSignificantDigits - 1);
    return Signed(value.Sign() < 0, PlainDecimal(mantissa) + "·10^" + PlainNumber(Rational(top)));
  }
  return Signed(value.Sign() < 0, PlainDecimal(digits / PowerOfTen(kSignificantDigits - 1 - top)));
}

std::string PointLabel(const std::vector<Rational>& coordinates) {
  std::string label = "(";
  for (std::size_t k = 0; k < coordinates.size(); ++k) {
    if (k > 0) label += "; ";
    label += CoordinateText(coordinates[k]);
  }
  return label + ")";
}

}  // namespace solver::picture
