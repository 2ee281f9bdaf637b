#include "core/solver/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/solver/failure.h"

namespace solver {
namespace {

// A decimal as the grammar reads it, in the one form std::from_chars reads ("-123.45e-6"), and
// in the parts its exact value is made of.
struct Decimal {
  std::string chars;
  bool negative = false;
  std::string digits;         // every digit, those after the separator included
  std::int64_t exponent = 0;  // of ten, for the last digit: value = digits · 10^exponent
  // Decimal exponent of the leading non-zero digit, saturated far outside the double range; it
  // tells an overflow from an underflow when from_chars reports the value out of range.
  std::int64_t leading_exponent = 0;
};

constexpr std::int64_t kExponentCap = 1'000'000'000;
// A denominator whose leading digit stands more than this many decimal places above the
// numerator's makes a quotient below 10^-324, less than half the least subnormal (4,9e-324).
constexpr std::int64_t kQuotientUnderflow = 325;

// Reads the text left to right, each step consuming what it accepts.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  void Skip() { ++at_; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }

  void SkipBlanks() {
    while (const std::size_t length = BlankLengthAt(text_, at_)) at_ += length;
  }

  // '+', '-' or the minus sign U+2212; gives true for a minus.
  bool TakeSign() {
    if (Take('-')) return true;
    if (text_.substr(at_, kMinusSign.size()) == kMinusSign) {
      at_ += kMinusSign.size();
      return true;
    }
    Take('+');
    return false;
  }

  // Digits with at most one separator, then an optional exponent; false when no digit stands.
  bool TakeDecimal(bool negative, Decimal& out) {
    out.negative = negative;
    if (negative) out.chars += '-';
    std::int64_t integer_digits = 0;
    std::int64_t first_non_zero = -1;
    bool separator_seen = false;
    for (;;) {
      const char c = Peek();
      if (IsDigit(c)) {
        if (first_non_zero < 0 && c != '0') {
          first_non_zero = static_cast<std::int64_t>(out.digits.size());
        }
        out.digits += c;
        if (!separator_seen) ++integer_digits;
        out.chars += c;
      } else if (!separator_seen && (c == '.' || c == ',')) {
        separator_seen = true;
        out.chars += '.';
      } else {
        break;
      }
      Skip();
    }
    if (out.digits.empty()) return false;

    std::int64_t exponent = 0;
    if (Take('e') || Take('E')) {
      const bool negative_exponent = TakeSign();
      out.chars += negative_exponent ? "e-" : "e";
      if (!IsDigit(Peek())) return false;
      while (IsDigit(Peek())) {
        const char c = Peek();
        out.chars += c;
        if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
        Skip();
      }
      if (negative_exponent) exponent = -exponent;
    }
    const auto all_digits = static_cast<std::int64_t>(out.digits.size());
    out.exponent = exponent - (all_digits - integer_digits);
    if (first_non_zero >= 0) out.leading_exponent = integer_digits - 1 - first_non_zero + exponent;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// A number text: a decimal, or a fraction of a decimal over a decimal without a sign, with blanks
// around each.
struct NumberText {
  Decimal numerator;
  std::optional<Decimal> denominator;
};

bool Parse(std::string_view text, NumberText& out) {
  Reader reader(text);
  reader.SkipBlanks();
  if (!reader.TakeDecimal(reader.TakeSign(), out.numerator)) return false;
  reader.SkipBlanks();
  if (reader.Take('/')) {
    reader.SkipBlanks();
    if (!reader.TakeDecimal(false, out.denominator.emplace())) return false;
    reader.SkipBlanks();
  }
  return reader.AtEnd();
}

constexpr NumberProblem kNotANumber = {FailureKind::kConversion, TextFault::kNotANumber};
constexpr NumberProblem kTooLarge = {FailureKind::kOverflow, TextFault::kNotANumber};
constexpr NumberProblem kZeroDenominator = {FailureKind::kConversion, TextFault::kZeroDenominator};

// The correctly rounded double of a decimal: a value beyond the range is too large, one below it
// a subnormal value or zero.
struct DecimalReading {
  double value = 0;
  std::optional<NumberProblem> problem;
};

DecimalReading DecimalValue(const Decimal& decimal) {
  const char* first = decimal.chars.data();
  const char* last = first + decimal.chars.size();
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // from_chars reports both ends of the range alike; a leading digit at 10^0 or above can only
    // be out of range upwards.
    if (decimal.leading_exponent >= 0) return {0, kTooLarge};
    return {decimal.negative ? -0.0 : 0.0, std::nullopt};
  }
  if (error != std::errc() || end != last) return {0, kNotANumber};
  return {value, std::nullopt};
}

// The exact value of a decimal that reads as a finite double: zero where the double is zero (a
// value too small for double precision counts as zero), which also keeps the exponents bounded.
Rational ExactDecimal(const Decimal& decimal, double value) {
  if (value == 0) return Rational();
  return Rational::FromDecimal(decimal.negative, decimal.digits, decimal.exponent);
}

// A number's double and, when asked for, its exact value; or why the text is no number. A
// decimal's double needs no exact arithmetic, so a solve's conversions do without it.
struct Reading {
  double value = 0;
  Rational exact;
  std::optional<NumberProblem> problem;
};

Reading Refused(NumberProblem problem) {
  Reading reading;
  reading.problem = problem;
  return reading;
}

Reading Read(std::string_view text, bool exact) {
  NumberText number;
  if (!Parse(text, number)) return Refused(kNotANumber);
  const DecimalReading numerator = DecimalValue(number.numerator);
  if (numerator.problem) return Refused(*numerator.problem);
  if (!number.denominator) {
    return {numerator.value, exact ? ExactDecimal(number.numerator, numerator.value) : Rational(),
            std::nullopt};
  }
  const Decimal& under = *number.denominator;
  const DecimalReading denominator = DecimalValue(under);
  const bool beyond = denominator.problem == kTooLarge;
  if (denominator.problem && !beyond) return Refused(*denominator.problem);
  // A denominator beyond the range makes a small quotient: zero where it lies below half the
  // least subnormal for any numerator's digits (1/1e400, as 1e-400 is zero), else its exact
  // value, whose exponents are then bounded.
  if (beyond && (numerator.value == 0 ||
                 under.leading_exponent - number.numerator.leading_exponent > kQuotientUnderflow)) {
    return {number.numerator.negative ? -0.0 : 0.0, Rational(), std::nullopt};
  }
  if (!beyond && denominator.value == 0) return Refused(kZeroDenominator);
  const Rational quotient = ExactDecimal(number.numerator, numerator.value) /
                            (beyond ? Rational::FromDecimal(false, under.digits, under.exponent)
                                    : ExactDecimal(under, denominator.value));
  // Rounded once from the exact quotient, as a decimal is rounded from its digits.
  Reading reading = {quotient.NearestDouble(), Rational(), std::nullopt};
  if (std::isinf(reading.value)) return Refused(kTooLarge);
  reading.exact = reading.value == 0 ? Rational() : quotient;
  if (reading.value == 0 && number.numerator.negative) reading.value = -0.0;
  return reading;
}

}  // namespace

NumberReading ReadNumber(std::string_view text) {
  const Reading reading = Read(text, false);
  return {reading.value, reading.problem};
}

double TextToNumber(std::string_view text, std::optional<EntryPlace> entry) {
  const NumberReading reading = ReadNumber(text);
  if (reading.problem) {
    throw Failure::AtEntry(reading.problem->kind, entry, std::string(text), reading.problem->fault);
  }
  return reading.value;
}

std::optional<Rational> ExactValue(std::string_view text) {
  Reading reading = Read(text, true);
  if (reading.problem) return std::nullopt;
  return std::move(reading.exact);
}

float ToSingle(double value, Quantity determinant) {
  const float single = static_cast<float>(value);
  if (std::isinf(single) && !std::isinf(value)) {
    throw Failure::Overflow(determinant, FailedStep::kStore);
  }
  return single;
}

namespace {

// Shortest digits that read back as the same value, with a decimal comma; plain notation from
// 0,0001 up to below 10^9. Fixed notation prints an integer beyond the precision with all its
// digits instead of padding the shortest ones with zeros, so no digit is invented.
template <typename Float>
std::string ShortestText(Float value) {
  if (value == 0) return "0";
  const Float magnitude = std::fabs(value);
  const bool plain = magnitude >= Float(1e-4) && magnitude < Float(1e9);
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value,
                    plain ? std::chars_format::fixed : std::chars_format::scientific);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

}  // namespace

std::string SingleToText(float value) { return ShortestText(value); }

std::string DoubleToText(double value) { return ShortestText(value); }

std::string IntegerToText(int value) { return std::to_string(value); }

}  // namespace solver
