#include "core/exact/multiples.h"

#include <stdexcept>

namespace solver {

Rational CommonMultiple(const Rational& a, const Rational& b) {
  if (a.IsZero() || b.IsZero()) throw std::domain_error("no common multiple of zero");
  mpz_class numerator;
  mpz_class denominator;
  mpz_lcm(numerator.get_mpz_t(), a.value().get_num_mpz_t(), b.value().get_num_mpz_t());
  mpz_gcd(denominator.get_mpz_t(), a.value().get_den_mpz_t(), b.value().get_den_mpz_t());
  return Rational::FromGmp(mpq_class(numerator, denominator));
}

std::size_t BitLength(const Rational& value) {
  return mpz_sizeinbase(value.value().get_num_mpz_t(), 2) +
         mpz_sizeinbase(value.value().get_den_mpz_t(), 2);
}

}  // namespace solver
