#include "core/exact/rounding.h"

namespace solver {

Rational Floor(const Rational& value) {
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), value.value().get_num_mpz_t(), value.value().get_den_mpz_t());
  return Rational::FromGmp(mpq_class(whole));
}

Rational Ceiling(const Rational& value) { return -Floor(-value); }

Rational PowerOfTen(long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10,
                static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  const Rational whole = Rational::FromGmp(mpq_class(power));
  return exponent < 0 ? Rational(1) / whole : whole;
}

long DecimalExponent(const Rational& value) {
  const mpq_class& q = value.value();
  long k = static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 10)) -
           static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 10));
  // The digit counts put k within one or two of the answer.
  while (PowerOfTen(k) > value) --k;
  while (!(PowerOfTen(k + 1) > value)) ++k;
  return k;
}

Rational RoundedToInteger(const Rational& value) {
  const Rational half = Rational(1) / Rational(2);
  return value.Sign() < 0 ? -Floor(half - value) : Floor(value + half);
}

}  // namespace solver
