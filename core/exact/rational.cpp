#include "core/exact/rational.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace solver {
namespace {

// A positive value rounded to `precision` significant bits, ties to even, where no bit below
// 2^least_exponent is kept (the last bit of the smallest subnormal): value ≈ mantissa · 2^exponent.
// Exponents beyond `overflow_exponent` give an infinity without the arithmetic.
double RoundToBinary(const mpq_class& value, long precision, long least_exponent,
                     long overflow_exponent) {
  const mpz_class& numerator = value.get_num();
  const mpz_class& denominator = value.get_den();
  // 2^top <= value < 2^(top + 1).
  long top = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2));
  const bool below = top >= 0 ? numerator < (denominator << static_cast<unsigned long>(top))
                              : (numerator << static_cast<unsigned long>(-top)) < denominator;
  if (below) --top;
  if (top > overflow_exponent) return HUGE_VAL;
  // Far below the smallest subnormal, the value rounds to zero whatever its bits.
  if (top < least_exponent - 2) return 0.0;

  const long exponent = std::max(top - (precision - 1), least_exponent);
  mpz_class scaled_numerator = numerator;
  mpz_class scaled_denominator = denominator;
  if (exponent >= 0) {
    scaled_denominator <<= static_cast<unsigned long>(exponent);
  } else {
    scaled_numerator <<= static_cast<unsigned long>(-exponent);
  }
  mpz_class mantissa;
  mpz_class remainder;
  mpz_fdiv_qr(mantissa.get_mpz_t(), remainder.get_mpz_t(), scaled_numerator.get_mpz_t(),
              scaled_denominator.get_mpz_t());
  const int half = cmp(mpz_class(remainder << 1), scaled_denominator);
  if (half > 0 || (half == 0 && mpz_odd_p(mantissa.get_mpz_t()))) ++mantissa;
  // The mantissa has at most precision + 1 bits (2^precision after rounding up), so both it and
  // the scaling are exact in double precision; only a value beyond the range becomes infinite.
  return std::ldexp(mantissa.get_d(), static_cast<int>(exponent));
}

}  // namespace

Rational operator/(const Rational& a, const Rational& b) {
  if (b.IsZero()) throw std::domain_error("division of a rational by zero");
  return Rational(mpq_class(a.value_ / b.value_));
}

Rational Rational::FromDecimal(bool negative, std::string_view digits, std::int64_t exponent) {
  std::string text(digits);
  text.erase(0, std::min(text.find_first_not_of('0'), text.size()));
  if (text.empty()) return Rational();
  mpz_class integer(text, 10);
  mpq_class value(integer);
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10,
                static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  if (exponent >= 0) {
    value *= power;
  } else {
    value /= power;
  }
  value.canonicalize();
  if (negative) value = -value;
  return Rational(value);
}

Rational Rational::FromDouble(double value) {
  if (!std::isfinite(value)) throw std::domain_error("no rational is infinite");
  return Rational(mpq_class(value));
}

Rational Rational::FromGmp(mpq_class value) {
  value.canonicalize();
  return Rational(std::move(value));
}

double Rational::NearestDouble() const {
  if (IsZero()) return 0.0;
  const double magnitude = RoundToBinary(abs(value_), 53, -1074, 1023);
  return Sign() < 0 ? -magnitude : magnitude;
}

float Rational::NearestSingle() const {
  if (IsZero()) return 0.0f;
  // Rounded once to single precision's bits and range; the double holding it is exact, so the
  // conversion to float changes nothing but the type (or gives an infinity beyond the range).
  const double magnitude = RoundToBinary(abs(value_), 24, -149, 127);
  const float single = static_cast<float>(magnitude);
  return Sign() < 0 ? -single : single;
}

}  // namespace solver
