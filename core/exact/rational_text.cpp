#include "core/exact/rational_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace solver {
namespace {

// Digits of a non-negative integer.
std::string Digits(const mpz_class& integer) { return integer.get_str(); }

// The multiplicity of `prime` in `integer`, and what is left once it is divided out.
std::size_t RemoveFactor(mpz_class& integer, unsigned long prime) {
  return static_cast<std::size_t>(
      mpz_remove(integer.get_mpz_t(), integer.get_mpz_t(), mpz_class(prime).get_mpz_t()));
}

// Plain decimal notation is kept while it stays this short; beyond it an exponent is written.
constexpr std::size_t kPlainZeros = 20;

// An integer of this many digits is well within the double range (1,8e308).
constexpr std::size_t kDigitsADoubleHolds = 300;

// A non-negative integer times 10^-shift, its trailing zeros in the exponent: "3e299", "25e-4".
std::string ShiftedText(const mpz_class& integer, long shift) {
  std::string digits = Digits(integer);
  long exponent = -shift;
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  return exponent == 0 ? digits : digits + "e" + std::to_string(exponent);
}

// A fraction as a number text: "-1/3", or, where a part has more digits than a double holds, both
// parts shifted by the same power of ten into its range ("5999…993e-24/3e299"), which the number
// reader takes back to the same exact value.
std::string EntryFractionText(const Rational& value) {
  const mpz_class numerator = abs(value.value().get_num());
  const mpz_class& denominator = value.value().get_den();
  const std::size_t longest = std::max(Digits(numerator).size(), Digits(denominator).size());
  if (longest <= kDigitsADoubleHolds) return FractionText(value);
  const auto shift = static_cast<long>(longest - kDigitsADoubleHolds);
  return (value.Sign() < 0 ? "-" : "") + ShiftedText(numerator, shift) + "/" +
         ShiftedText(denominator, shift);
}

}  // namespace

std::string FractionText(const Rational& value) {
  // A working writes each long value several times, and the digits of a value of tens of thousands
  // of them cost more than the arithmetic that made it: the long values written last are kept (per
  // thread, up to a few megabytes of digits, compared whole), so that each is turned into digits
  // once.
  constexpr std::size_t kLongLimbs = 64;  // from about 1,200 digits
  constexpr std::size_t kKeptCharacters = std::size_t{8} << 20;
  const mpq_class& exact = value.value();
  const bool long_value =
      mpz_size(exact.get_num_mpz_t()) + mpz_size(exact.get_den_mpz_t()) >= kLongLimbs;
  struct Written {
    mpq_class value;
    std::string text;
  };
  thread_local std::vector<Written> kept;
  thread_local std::size_t kept_characters = 0;
  if (long_value) {
    for (const Written& written : kept) {
      if (written.value == exact) return written.text;
    }
  }
  std::string text = value.NumeratorText();
  if (!value.IsInteger()) text += "/" + value.DenominatorText();
  if (long_value) {
    // Full, the oldest half goes.
    while (!kept.empty() && kept_characters + text.size() > kKeptCharacters) {
      const std::size_t half = (kept.size() + 1) / 2;
      for (std::size_t k = 0; k < half; ++k) kept_characters -= kept[k].text.size();
      kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(half));
    }
    if (text.size() <= kKeptCharacters) {
      kept.push_back({exact, text});
      kept_characters += text.size();
    }
  }
  return text;
}

bool IsFiniteDecimal(const Rational& value) {
  mpz_class rest = value.value().get_den();
  RemoveFactor(rest, 2);
  RemoveFactor(rest, 5);
  return rest == 1;
}

std::string SchoolDecimalText(const Rational& value, std::size_t max_digits) {
  const mpq_class magnitude = abs(value.value());
  const mpz_class& denominator = magnitude.get_den();
  mpz_class whole;
  mpz_class remainder;
  mpz_fdiv_qr(whole.get_mpz_t(), remainder.get_mpz_t(), magnitude.get_num().get_mpz_t(),
              denominator.get_mpz_t());
  std::string text = value.Sign() < 0 ? "-" : "";
  text += Digits(whole);
  if (remainder == 0) return text;

  // The digits before the period: as many as the larger power of 2 or 5 in the denominator.
  mpz_class rest = denominator;
  const std::size_t twos = RemoveFactor(rest, 2);
  const std::size_t fives = RemoveFactor(rest, 5);
  const std::size_t before_period = std::max(twos, fives);
  const bool repeats = rest != 1;

  text += ',';
  std::size_t written = 0;
  auto next_digit = [&] {
    remainder *= 10;
    mpz_class digit;
    mpz_fdiv_qr(digit.get_mpz_t(), remainder.get_mpz_t(), remainder.get_mpz_t(),
                denominator.get_mpz_t());
    text += static_cast<char>('0' + digit.get_ui());
    ++written;
  };
  for (std::size_t k = 0; k < before_period; ++k) {
    if (written == max_digits) return text + "…";
    next_digit();
  }
  if (!repeats) return text;
  // The period starts here and ends when this remainder comes back.
  const mpz_class period_start = remainder;
  text += '(';
  do {
    if (written == max_digits) return text + "…)";
    next_digit();
  } while (remainder != period_start);
  return text + ')';
}

std::string ExactEntryText(const Rational& value) {
  if (!IsFiniteDecimal(value)) return EntryFractionText(value);
  if (value.IsZero()) return "0";
  // value = ±digits · 10^exponent with digits not ending in 0.
  mpz_class numerator = abs(value.value().get_num());
  const mpz_class& denominator = value.value().get_den();
  mpz_class scale = denominator;
  long exponent = 0;
  // Bring the denominator to a power of ten: multiply by the missing twos or fives.
  mpz_class rest = scale;
  const std::size_t twos = RemoveFactor(rest, 2);
  const std::size_t fives = RemoveFactor(rest, 5);
  const std::size_t power = std::max(twos, fives);
  mpz_class lift;
  mpz_ui_pow_ui(lift.get_mpz_t(), twos > fives ? 5 : 2,
                static_cast<unsigned long>(twos > fives ? twos - fives : fives - twos));
  numerator *= lift;
  exponent = -static_cast<long>(power);
  while (numerator % 10 == 0) {
    numerator /= 10;
    ++exponent;
  }
  const std::string digits = Digits(numerator);
  const long length = static_cast<long>(digits.size());
  std::string text = value.Sign() < 0 ? "-" : "";
  const long point = length + exponent;  // digits before the comma
  if (exponent >= 0 && static_cast<std::size_t>(exponent) <= kPlainZeros) {
    return text + digits + std::string(static_cast<std::size_t>(exponent), '0');
  }
  if (exponent < 0 && point > 0) {
    return text + digits.substr(0, static_cast<std::size_t>(point)) + "," +
           digits.substr(static_cast<std::size_t>(point));
  }
  if (exponent < 0 && static_cast<std::size_t>(-point) <= kPlainZeros) {
    return text + "0," + std::string(static_cast<std::size_t>(-point), '0') + digits;
  }
  // One digit before the comma and the exponent of ten: "1,5e-300".
  text += digits.substr(0, 1);
  // Appended piece by piece: GCC 12 at -O3 takes "," + a temporary for an overlapping copy.
  if (length > 1) {
    text += ',';
    text += digits.substr(1);
  }
  return text + "e" + std::to_string(point - 1);
}

}  // namespace solver
