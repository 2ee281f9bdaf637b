/*
 * Turns rows drawn with vertical bars into tab-separated lines, or gives nothing when the text is
 * no table. A first pass judges the whole text and a second rewrites it. A rule becomes an empty
 * line instead of vanishing, which keeps the output line for line with the input.
 */
#include "core/text/read/table_lines.h"

#include <string>
#include <string_view>

#include "core/solver/blanks.h"
#include "core/text/utf8.h"

namespace solver {
namespace {

bool IsSeparator(char32_t code) {
  return code == U'|' || code == 0x2502 || code == 0x2503 || code == 0x2506 || code == 0x2507 ||
         code == 0x250A || code == 0x250B || code == 0x2551;
}

bool IsRuleCharacter(char32_t code) {
  return (code >= 0x2500 && code <= 0x257F) || code == U'|' || code == U'-' || code == U':' ||
         code == U'+' || code == U'=' || code == U' ' || code == U'\t' || code == 0xA0;
}

bool IsRule(std::string_view text) {
  // Empty text or plain spaces would pass the loop below and count as a rule.
  if (IsAllBlanks(text)) return false;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Step step = DecodeUtf8(text, at);
    if (!step.valid || !IsRuleCharacter(step.code)) return false;
    at += step.length;
  }
  return true;
}

std::size_t SeparatorCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Step step = DecodeUtf8(text, at);
    if (step.valid && IsSeparator(step.code)) ++count;
    at += step.length;
  }
  return count;
}

// The row with a tab for each separator between its cells.
PlainLine Cells(const PlainLine& line) {
  const std::string_view text = line.text;
  const std::string_view trimmed = TrimBlanks(text);
  const auto begin = static_cast<std::size_t>(trimmed.data() - text.data());
  const std::size_t end = begin + trimmed.size();
  PlainLine cells;
  for (std::size_t at = begin; at < end;) {
    const Utf8Step step = DecodeUtf8(text, at);
    const bool separator = step.valid && IsSeparator(step.code);
    // A bar at either edge of the trimmed row is dropped and an inner one becomes a tab, so
    // "|2|-1|3|" gives "2", "-1" and "3" with two tabs between them.
    const bool outer = at == begin || at + step.length == end;
    if (!separator) {
      cells.text += text.substr(at, step.length);
      // One column for each byte keeps columns parallel to text; a three-byte bar replaced by a
      // one-byte tab therefore adds a single column.
      cells.columns.insert(cells.columns.end(), step.length, line.ColumnAt(at));
    } else if (!outer) {
      cells.text += '\t';
      cells.columns.push_back(line.ColumnAt(at));
    }
    at += step.length;
  }
  cells.end_column = line.end_column;
  return cells;
}

}  // namespace

std::optional<std::vector<PlainTextLine>> TableLines(const std::vector<PlainTextLine>& lines) {
  bool table = false;
  for (const PlainTextLine& line : lines) {
    // Rules are passed over before the test for "=", since a rule may itself be drawn with that
    // sign, as in "+===+".
    if (IsRule(line.plain.text)) continue;
    if (line.plain.text.find('=') != std::string::npos) return std::nullopt;
    table = table || SeparatorCount(line.plain.text) >= 2;
  }
  if (!table) return std::nullopt;
  std::vector<PlainTextLine> rows;
  for (const PlainTextLine& line : lines) {
    PlainTextLine row = line;
    if (IsRule(line.plain.text)) {
      row.plain = PlainLine();
    } else {
      row.plain = Cells(line.plain);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace solver
