/*
 * Reads a mixed number in two stages: it first checks the shape, moving an index over the whole
 * part, the blanks and the fraction, and only then has the three runs of digits valued.
 */
#include "core/text/read/mixed_number.h"

#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/solver/numbers.h"

namespace solver {
namespace {

std::size_t Digits(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end;
}

}  // namespace

std::optional<Rational> MixedNumberValue(std::string_view text) {
  text = TrimBlanks(text);
  bool minus = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    minus = text.front() == '-';
    text.remove_prefix(1);
  } else if (text.starts_with(kMinusSign)) {
    minus = true;
    text.remove_prefix(kMinusSign.size());
  }
  const std::size_t whole_end = Digits(text, 0);
  // A blank must part the whole number from the fraction: "12/5" stops here, at its slash.
  if (whole_end == 0 || BlankLengthAt(text, whole_end) == 0) return std::nullopt;
  std::size_t at = whole_end;
  while (const std::size_t length = BlankLengthAt(text, at)) at += length;
  const std::size_t top_end = Digits(text, at);
  if (top_end == at || top_end >= text.size() || text[top_end] != '/') return std::nullopt;
  const std::size_t bottom_end = Digits(text, top_end + 1);
  // The denominator must end the text, so "1 1/2x" is refused.
  if (bottom_end == top_end + 1 || bottom_end != text.size()) return std::nullopt;
  const std::optional<Rational> whole = ExactValue(text.substr(0, whole_end));
  const std::optional<Rational> top = ExactValue(text.substr(at, top_end - at));
  const std::optional<Rational> bottom =
      ExactValue(text.substr(top_end + 1, bottom_end - top_end - 1));
  if (!whole || !top || !bottom || bottom->IsZero() || !(*top < *bottom)) return std::nullopt;
  const Rational value = *whole + *top / *bottom;
  // The sign is put on last, to cover the fraction as well: "-2 1/3" is 2 + 1/3 = 7/3, then -7/3;
  // a sign on the whole number alone would give -5/3.
  return minus ? -value : value;
}

}  // namespace solver
