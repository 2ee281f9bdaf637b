#include "core/solver/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/solver/failure.h"

namespace solver {
namespace {

// The text rewritten into the one form std::from_chars reads ("-123.45e-6"), together with what
// tells an overflow from an underflow when from_chars reports the value out of range.
struct NormalisedNumber {
  std::string chars;
  // Decimal exponent of the leading non-zero digit, saturated far outside the double range.
  std::int64_t leading_exponent = 0;
};

constexpr std::int64_t kExponentCap = 1'000'000'000;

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

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

bool Normalise(std::string_view text, NormalisedNumber& out) {
  Reader reader(text);
  reader.SkipBlanks();
  if (reader.TakeSign()) out.chars += '-';

  std::int64_t integer_digits = 0;
  std::int64_t digits = 0;
  std::int64_t first_non_zero = -1;
  bool separator_seen = false;
  for (;;) {
    const char c = reader.Peek();
    if (IsDigit(c)) {
      if (first_non_zero < 0 && c != '0') first_non_zero = digits;
      ++digits;
      if (!separator_seen) ++integer_digits;
      out.chars += c;
    } else if (!separator_seen && (c == '.' || c == ',')) {
      separator_seen = true;
      out.chars += '.';
    } else {
      break;
    }
    reader.Skip();
  }
  if (digits == 0) return false;

  std::int64_t exponent = 0;
  if (reader.Take('e') || reader.Take('E')) {
    const bool negative = reader.TakeSign();
    out.chars += negative ? "e-" : "e";
    if (!IsDigit(reader.Peek())) return false;
    while (IsDigit(reader.Peek())) {
      const char c = reader.Peek();
      out.chars += c;
      if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
      reader.Skip();
    }
    if (negative) exponent = -exponent;
  }
  reader.SkipBlanks();
  if (!reader.AtEnd()) return false;

  if (first_non_zero >= 0) out.leading_exponent = integer_digits - 1 - first_non_zero + exponent;
  return true;
}

}  // namespace

double TextToNumber(std::string_view text, std::optional<EntryPlace> entry) {
  NormalisedNumber number;
  if (!Normalise(text, number)) {
    throw Failure::AtEntry(FailureKind::kConversion, entry, std::string(text));
  }
  const char* first = number.chars.data();
  const char* last = first + number.chars.size();
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // from_chars reports both ends of the range alike; a leading digit at 10^0 or above can only
    // be out of range upwards.
    if (number.leading_exponent >= 0) {
      throw Failure::AtEntry(FailureKind::kOverflow, entry, std::string(text));
    }
    return number.chars.front() == '-' ? -0.0 : 0.0;
  }
  if (error != std::errc() || end != last) {
    throw Failure::AtEntry(FailureKind::kConversion, entry, std::string(text));
  }
  return value;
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
