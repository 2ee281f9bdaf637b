#include "core/text/read/equation_opening.h"

#include <array>

#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/text/read/look_alikes.h"
#include "core/text/unknowns.h"
#include "core/text/utf8.h"

namespace solver {
namespace {

constexpr std::array<std::string_view, 8> kOpenings = {"{",      "|",      "\u23A7", "\u23A8",
                                                       "\u23A9", "\u23AA", "\u2502", "\uFF5B"};

std::size_t SkipBlanksFrom(std::string_view line, std::size_t at) {
  while (const std::size_t length = BlankLengthAt(line, at)) at += length;
  return at;
}

std::size_t SkipDigits(std::string_view line, std::size_t at) {
  while (at < line.size() && IsDigit(line[at])) ++at;
  return at;
}

// One letter of the Latin or the Cyrillic alphabet that is no unknown: "а", "б", "a", "b".
std::size_t LetterLengthAt(std::string_view line, std::size_t at) {
  if (at >= line.size()) return 0;
  const Utf8Step step = DecodeUtf8(line, at);
  const char32_t code = step.code;
  const bool latin = (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
  const bool cyrillic = code >= 0x0410 && code <= 0x044F;
  if (!step.valid || !(latin || cyrillic)) return 0;
  if (UnknownColumn(line.substr(at, step.length))) return 0;
  return step.length;
}

// An operator at `at` that joins what stands before it to what follows: a slash, a times sign, or a
// plus set apart from what follows ("15. + x"). A minus, set apart or not, may open the first term
// of a numbered equation ("1. – 2x + y = 3"), and so may a plus before its term ("1. +x").
bool OperatorAfter(std::string_view line, std::size_t at) {
  if (at >= line.size()) return false;
  const LookAlikeStep step = LookAlikeAt(line, at);
  switch (step.kind) {
    case LookAlike::kSlash:
    case LookAlike::kTimes:
      return true;
    case LookAlike::kPlus:
      return BlankLengthAt(line, at + step.length) > 0;
    default:
      return false;
  }
}

// The numbering at `at`, past its closing mark; `at` itself where none stands.
std::size_t SkipNumbering(std::string_view line, std::size_t at) {
  const bool parenthesised = at < line.size() && line[at] == '(';
  std::size_t p = parenthesised ? at + 1 : at;
  const std::size_t digits_end = SkipDigits(line, p);
  if (digits_end > p) {
    p = digits_end;
  } else if (const std::size_t letter = LetterLengthAt(line, p)) {
    p += letter;
    if (p >= line.size() || line[p] != ')') return at;
    return p + 1;
  } else {
    return at;
  }
  if (p < line.size() && line[p] == ')') return p + 1;
  // "1. x + y = 3", but "1.x" and "1.5x" are numbers, and so are "15. + x" and "5. / 7x".
  if (!parenthesised && p < line.size() && line[p] == '.' && BlankLengthAt(line, p + 1) > 0 &&
      !OperatorAfter(line, SkipBlanksFrom(line, p + 1))) {
    return p + 1;
  }
  return at;
}

}  // namespace

std::size_t EquationStart(std::string_view line) {
  std::size_t at = SkipBlanksFrom(line, 0);
  for (std::string_view opening : kOpenings) {
    if (line.substr(at).starts_with(opening)) {
      at = SkipBlanksFrom(line, at + opening.size());
      break;
    }
  }
  const std::size_t past = SkipBlanksFrom(line, SkipNumbering(line, at));
  return past < line.size() ? past : at;
}

std::size_t EquationEnd(std::string_view line, std::size_t start) {
  const std::string_view rest = TrimBlanks(line.substr(start));
  const auto rest_begin = static_cast<std::size_t>(rest.data() - line.data());
  const std::size_t end = rest_begin + rest.size();
  if (end == rest_begin || line[end - 1] != ')') return line.size();
  std::size_t digits = end - 1;
  while (digits > rest_begin && IsDigit(line[digits - 1])) --digits;
  if (digits == end - 1 || digits == rest_begin || line[digits - 1] != '(') return line.size();
  const std::size_t open = digits - 1;
  // Past a blank, after something: "x + y = 3 (1)", but not "(1)" alone nor "= 3(1)".
  const std::string_view before = line.substr(rest_begin, open - rest_begin);
  const std::string_view trimmed = TrimBlanks(before);
  if (trimmed.empty() || trimmed.size() == before.size()) return line.size();
  return open;
}

}  // namespace solver
