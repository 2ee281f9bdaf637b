#include "core/text/read/equation_lines.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/text/read/equation_opening.h"
#include "core/text/read/equation_reader.h"
#include "core/text/utf8.h"

namespace solver {
namespace {

constexpr std::array<std::string_view, 5> kBullets = {"\u2022", "\u25E6", "\u25AA", "\u2023",
                                                      "\u2043"};

std::size_t EqualsCount(const PlainLine& line) {
  return static_cast<std::size_t>(std::count(line.text.begin(), line.text.end(), '='));
}

bool IsBlank(const PlainTextLine& line) { return IsAllBlanks(line.plain.text); }

std::size_t FirstNonBlank(std::string_view text) {
  std::size_t at = 0;
  while (const std::size_t length = BlankLengthAt(text, at)) at += length;
  return at;
}

// The bytes [begin, end) of a plain line, with their columns and lines.
PlainLine Part(const PlainLine& line, std::size_t begin, std::size_t end) {
  PlainLine part;
  part.text = line.text.substr(begin, end - begin);
  part.columns.assign(line.columns.begin() + static_cast<std::ptrdiff_t>(begin),
                      line.columns.begin() + static_cast<std::ptrdiff_t>(end));
  for (std::size_t at = begin; at < end; ++at) part.line_offsets.push_back(line.LineOffsetAt(at));
  part.end_column = line.ColumnAt(end);
  return part;
}

// The line without the bytes [begin, end): a bullet left out.
PlainLine Without(const PlainLine& line, std::size_t begin, std::size_t end) {
  PlainLine rest = Part(line, 0, begin);
  const PlainLine after = Part(line, end, line.text.size());
  rest.text += after.text;
  rest.columns.insert(rest.columns.end(), after.columns.begin(), after.columns.end());
  rest.line_offsets.insert(rest.line_offsets.end(), after.line_offsets.begin(),
                           after.line_offsets.end());
  rest.end_column = line.end_column;
  return rest;
}

// `first` and then `next`, `lines_below` lines under it, with a blank between.
PlainLine Joined(const PlainLine& first, const PlainLine& next, std::size_t lines_below) {
  PlainLine joined = Part(first, 0, first.text.size());
  joined.text += ' ';
  joined.columns.push_back(first.end_column);
  joined.line_offsets.push_back(joined.line_offsets.empty() ? 0 : joined.line_offsets.back());
  for (std::size_t at = 0; at < next.text.size(); ++at) {
    joined.text += next.text[at];
    joined.columns.push_back(next.ColumnAt(at));
    joined.line_offsets.push_back(lines_below + next.LineOffsetAt(at));
  }
  joined.end_column = next.end_column;
  return joined;
}

// "Задача 3", "Пример 2:", "Упражнение 4.": words, then a number, then at most a colon or a
// point; `point` tells whether it ends with the point.
bool IsHeading(const PlainLine& line, bool& point) {
  std::string_view text = TrimBlanks(line.text);
  point = text.ends_with('.');
  if (point || text.ends_with(':')) text.remove_suffix(1);
  std::size_t digits = text.size();
  while (digits > 0 && (IsDigit(text[digits - 1]) || text[digits - 1] == '.')) --digits;
  if (digits == text.size() || !IsDigit(text[digits])) return false;
  const std::string_view words = TrimBlanks(text.substr(0, digits));
  if (words.empty() || words.size() == digits) return false;
  for (std::size_t at = 0; at < words.size();) {
    const Utf8Step step = DecodeUtf8(words, at);
    const char32_t c = step.code;
    const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
                        (c >= 0x0400 && c <= 0x04FF) || c == U' ' || c == U'№';
    if (!step.valid || !letter) return false;
    at += step.length;
  }
  return !HoldsUnknownTerm(Plain(words));
}

// The opening of a system alone: "{", "⎨", a brace piece of a PDF.
bool IsOpeningOnly(const PlainLine& line) {
  return !IsAllBlanks(line.text) && EquationStart(line.text) >= line.text.size() &&
         line.text.find_first_of("0123456789") == std::string::npos;
}

// The length of a bullet at `at`, with the blanks after it.
std::size_t BulletLength(std::string_view text, std::size_t at) {
  for (std::string_view bullet : kBullets) {
    if (text.substr(at).starts_with(bullet)) {
      std::size_t end = at + bullet.size();
      while (const std::size_t length = BlankLengthAt(text, end)) end += length;
      return end - at;
    }
  }
  return 0;
}

// Whether the line as it stood opens with the ASCII character itself: a list writes its bullets
// so, while a dash or a minus sign that the plain text reads as "-" is a sign ("– 1 + x = 0").
bool OpensWith(std::string_view raw, char marker) {
  const std::size_t at = FirstNonBlank(raw);
  return at < raw.size() && raw[at] == marker;
}

// "* " or "- " before every equation of a list.
char ListMarker(const std::vector<PlainTextLine>& lines) {
  char marker = 0;
  std::size_t equations = 0;
  for (const PlainTextLine& line : lines) {
    if (EqualsCount(line.plain) == 0) continue;
    const std::string_view text = line.plain.text;
    const std::size_t at = FirstNonBlank(text);
    if (BulletLength(text, at) > 0) continue;
    if (at + 1 >= text.size() || (text[at] != '*' && text[at] != '-') ||
        BlankLengthAt(text, at + 1) == 0 || (marker != 0 && text[at] != marker) ||
        !OpensWith(line.raw, text[at])) {
      return 0;
    }
    marker = text[at];
    ++equations;
  }
  return equations > 0 ? marker : 0;
}

bool EndsWithSign(const PlainLine& line) {
  const std::string_view text = TrimBlanks(line.text);
  if (text.empty()) return false;
  const char last = text.back();
  return last == '+' || last == '-' || last == '=' || last == '*' || last == '/' ||
         text.ends_with(kMinusSign) || text.ends_with(kMiddleDot) || text.ends_with("\u00D7");
}

bool StartsWithSign(const PlainLine& line) {
  const std::string_view text = std::string_view(line.text).substr(FirstNonBlank(line.text));
  return text.starts_with('+') || text.starts_with('-') || text.starts_with('=') ||
         text.starts_with(kMinusSign);
}

// Whether `next` goes on with the equation that `line` began.
bool Continues(const PlainLine& line, const PlainLine& next) {
  if (EqualsCount(line) + EqualsCount(next) != 1) return false;
  if (EndsWithSign(line)) return true;
  return EqualsCount(line) == 0 && HoldsUnknownTerm(line) && StartsWithSign(next);
}

// A line of equations separated by ";", each with its "=", as that many; one equation without a
// ";" that ends it.
void AppendSplit(const PlainTextLine& line, std::vector<PlainTextLine>& out) {
  const PlainLine& plain = line.plain;
  std::vector<std::size_t> cuts;
  for (std::size_t at = 0; at < plain.text.size(); ++at) {
    if (plain.text[at] == ';') cuts.push_back(at);
  }
  std::vector<PlainLine> pieces;
  std::size_t start = 0;
  cuts.push_back(plain.text.size());
  for (std::size_t cut : cuts) {
    pieces.push_back(Part(plain, start, cut));
    start = cut + 1;
  }
  if (pieces.size() > 1 && IsAllBlanks(pieces.back().text)) pieces.pop_back();
  bool each_one = EqualsCount(plain) > 0;
  for (const PlainLine& piece : pieces) each_one = each_one && EqualsCount(piece) == 1;
  if (cuts.size() == 1 || !each_one) {
    out.push_back(line);
    return;
  }
  for (PlainLine& piece : pieces) out.push_back({line.number, line.raw, std::move(piece)});
}

}  // namespace

std::vector<PlainTextLine> EquationLines(const std::vector<PlainTextLine>& lines) {
  std::vector<PlainTextLine> kept;
  bool before_equations = true;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const PlainTextLine& line = lines[k];
    if (IsOpeningOnly(line.plain)) continue;
    bool point = false;
    if (before_equations && EqualsCount(line.plain) == 0 && IsHeading(line.plain, point) &&
        (!point || (k + 1 < lines.size() && IsBlank(lines[k + 1])))) {
      continue;
    }
    before_equations = before_equations && EqualsCount(line.plain) == 0;
    kept.push_back(line);
  }
  const char marker = ListMarker(kept);
  for (PlainTextLine& line : kept) {
    const std::size_t at = FirstNonBlank(line.plain.text);
    std::size_t length = BulletLength(line.plain.text, at);
    if (length == 0 && marker != 0 && EqualsCount(line.plain) > 0) length = 1;
    if (length > 0) line.plain = Without(line.plain, at, at + length);
  }
  std::vector<PlainTextLine> joined;
  for (std::size_t k = 0; k < kept.size(); ++k) {
    PlainTextLine line = kept[k];
    while (k + 1 < kept.size() && !IsBlank(kept[k + 1]) &&
           Continues(line.plain, kept[k + 1].plain)) {
      ++k;
      line.plain = Joined(line.plain, kept[k].plain, kept[k].number - line.number);
    }
    AppendSplit(line, joined);
  }
  return joined;
}

}  // namespace solver
