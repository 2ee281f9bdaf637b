#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace solver {

// An exact rational number, always in lowest terms with a positive denominator: the value of an
// entry as it was typed, and everything computed from such values without rounding.
class Rational {
 public:
  Rational() = default;
  Rational(long integer) : value_(integer) {}  // NOLINT: an integer is a rational

  // sign · digits · 10^exponent, for a decimal read as "digits" with its point moved; `digits`
  // holds only the characters 0 to 9 and may be empty (zero).
  static Rational FromDecimal(bool negative, std::string_view digits, std::int64_t exponent);
  // The exact value of a finite binary number (every double and single has one).
  static Rational FromDouble(double value);
  // The value of GMP's rational, brought to lowest terms.
  static Rational FromGmp(mpq_class value);

  friend Rational operator+(const Rational& a, const Rational& b) {
    return Rational(mpq_class(a.value_ + b.value_));
  }
  friend Rational operator-(const Rational& a, const Rational& b) {
    return Rational(mpq_class(a.value_ - b.value_));
  }
  friend Rational operator*(const Rational& a, const Rational& b) {
    return Rational(mpq_class(a.value_ * b.value_));
  }
  // A zero divisor is a programming error (std::domain_error), never a crash.
  friend Rational operator/(const Rational& a, const Rational& b);
  Rational operator-() const { return Rational(mpq_class(-value_)); }
  Rational& operator+=(const Rational& b) { return *this = *this + b; }
  Rational& operator-=(const Rational& b) { return *this = *this - b; }
  Rational& operator*=(const Rational& b) { return *this = *this * b; }

  friend bool operator==(const Rational& a, const Rational& b) { return a.value_ == b.value_; }
  friend bool operator<(const Rational& a, const Rational& b) { return a.value_ < b.value_; }
  friend bool operator>(const Rational& a, const Rational& b) { return a.value_ > b.value_; }

  int Sign() const { return sgn(value_); }
  bool IsZero() const { return Sign() == 0; }
  bool IsInteger() const { return value_.get_den() == 1; }
  Rational Abs() const { return Rational(mpq_class(abs(value_))); }

  // Decimal digits of the numerator (with its sign) and of the denominator.
  std::string NumeratorText() const { return value_.get_num().get_str(); }
  std::string DenominatorText() const { return value_.get_den().get_str(); }

  // The nearest double and single, ties to even, as correctly rounded conversions give them: a
  // value beyond the range becomes an infinity, one below it a subnormal value or a zero of its
  // sign (a zero rational gives +0).
  double NearestDouble() const;
  float NearestSingle() const;

  const mpq_class& value() const { return value_; }

 private:
  explicit Rational(mpq_class value) : value_(std::move(value)) {}

  mpq_class value_;
};

}  // namespace solver
