#include "core/text/read/system_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/solver/failure.h"
#include "core/text/read/cell_reader.h"
#include "core/text/read/copied_answer.h"
#include "core/text/read/equation_lines.h"
#include "core/text/read/equation_reader.h"
#include "core/text/read/latex_source.h"
#include "core/text/read/lines.h"
#include "core/text/read/look_alikes.h"
#include "core/text/read/refusal_text.h"
#include "core/text/read/table_lines.h"
#include "core/text/utf8.h"

namespace solver {
namespace {

// The entries and where each came from, or why not.
struct Reading {
  std::vector<std::string> entries;
  std::vector<TextPlace> places;
  std::optional<Refusal> refusal;
};

// UTF-32 or UTF-16, by its byte order mark or, without one, by where the zero bytes stand in the
// first code units: a system is mostly ASCII, whose code units there have zero high bytes, and
// UTF-8 text has no zero byte at all.
std::optional<RefusalKind> WideEncoding(std::string_view text) {
  using namespace std::string_view_literals;
  if (text.starts_with("\xFF\xFE\0\0"sv) || text.starts_with("\0\0\xFE\xFF"sv)) {
    return RefusalKind::kUtf32;
  }
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return RefusalKind::kUtf16;
  constexpr std::size_t kSample = 4096;
  const std::size_t size = std::min(text.size(), kSample) / 4 * 4;
  if (size == 0) return std::nullopt;
  std::array<std::size_t, 4> zeros = {};
  for (std::size_t k = 0; k < size; ++k) {
    if (text[k] == '\0') ++zeros[k % 4];
  }
  const std::size_t units = size / 4;
  // A BMP character in UTF-32 has two zero high bytes; an ASCII one a third.
  if ((zeros[2] == units && zeros[3] == units && 2 * zeros[1] >= units) ||
      (zeros[0] == units && zeros[1] == units && 2 * zeros[2] >= units)) {
    return RefusalKind::kUtf32;
  }
  const std::size_t high_little = zeros[1] + zeros[3];
  const std::size_t high_big = zeros[0] + zeros[2];
  if (std::max(high_little, high_big) >= units && std::min(high_little, high_big) == 0) {
    return RefusalKind::kUtf16;
  }
  return std::nullopt;
}

Reading RefusedReading(Refusal refusal) {
  Reading reading;
  reading.refusal = std::move(refusal);
  return reading;
}

bool IsBlankLine(const PlainTextLine& line) { return IsAllBlanks(line.plain.text); }

bool HoldsDigit(std::string_view text) {
  for (char c : text) {
    if (IsDigit(c)) return true;
  }
  return false;
}

// "Решете системата:" before a system copied from a page: no equation, no number, no unknown.
bool IsTitle(const PlainTextLine& line) {
  return line.plain.text.find('=') == std::string::npos && !HoldsDigit(line.plain.text) &&
         !HoldsUnknownTerm(line.plain);
}

// What copying writes after a system, past a blank line: the answer that was on screen (see
// AnswerText). Pasting that text back reads the system and leaves the answer, which solving gives
// again.
bool IsCopiedAnswer(const std::vector<const PlainTextLine*>& lines, std::size_t first, int n) {
  if (first == 0 || first >= lines.size() || lines[first]->number <= lines[first - 1]->number + 1) {
    return false;
  }
  std::vector<std::string_view> answer;
  for (std::size_t k = first; k < lines.size(); ++k) answer.push_back(TrimBlanks(lines[k]->raw));
  return IsAnswerText(answer, n);
}

// The count is checked before any line: three equations pasted where two are expected would
// otherwise be refused for the "z" in the first. But where there are too many lines and one of
// them has no "=", that line is refused: it is no equation at all.
Reading ReadEquations(const std::vector<PlainTextLine>& text, int n) {
  std::vector<const PlainTextLine*> lines;
  for (const PlainTextLine& line : text) {
    if (IsBlankLine(line) || (lines.empty() && IsTitle(line))) continue;
    lines.push_back(&line);
  }
  const auto count = static_cast<std::size_t>(n);
  if (IsCopiedAnswer(lines, count, n)) lines.resize(count);
  if (lines.size() > count) {
    // A line that is no equation ("Задача 5.") is the likelier mistake than one equation too many.
    for (const PlainTextLine* line : lines) {
      if (line->plain.text.find('=') == std::string::npos) {
        return RefusedReading(*ReadEquationLine(line->plain, line->number, n).refusal);
      }
    }
  }
  if (lines.size() != count) {
    const PlainTextLine* at = lines.size() > count ? lines[count] : lines.back();
    return RefusedReading({RefusalKind::kEquationCount, {at->number, 0, 0}, {}, {}, lines.size()});
  }
  Reading reading;
  for (const PlainTextLine* line : lines) {
    EquationRow row = ReadEquationLine(line->plain, line->number, n);
    if (row.refusal) return RefusedReading(std::move(*row.refusal));
    for (std::string& entry : row.texts) reading.entries.push_back(std::move(entry));
    reading.places.insert(reading.places.end(), row.places.begin(), row.places.end());
  }
  return reading;
}

Reading ReadPlainText(std::string_view text, int n) {
  // Read as UTF-8, UTF-16 or UTF-32 would be a line of one-byte marks and nulls, refused for a
  // "␀": each is refused for what it is.
  if (const std::optional<RefusalKind> wide = WideEncoding(text)) {
    return RefusedReading({*wide, {}, {}, {}, 0});
  }
  if (CharacterCount(text) > kMaxPastedCharacters) {
    return RefusedReading({RefusalKind::kTooLong, {}, {}, {}, kMaxPastedCharacters});
  }
  std::vector<PlainTextLine> lines = PlainLines(text);
  // A table drawn with bars is the spreadsheet's lines it shows.
  if (std::optional<std::vector<PlainTextLine>> table = TableLines(lines))
    lines = std::move(*table);
  bool empty = true;
  bool equations = false;
  for (const PlainTextLine& line : lines) {
    empty = empty && IsBlankLine(line);
    equations = equations || line.plain.text.find('=') != std::string::npos;
  }
  if (empty) return RefusedReading({RefusalKind::kEmpty, {}, {}, {}, 0});
  if (equations) return ReadEquations(EquationLines(lines), n);
  CellSystem cells = ReadCells(lines, n);
  if (cells.refusal) {
    // Unknowns where the numbers were due: equations without their "=".
    for (const PlainTextLine& line : lines) {
      if (line.number >= cells.first_line && HoldsUnknownTerm(line.plain)) {
        return ReadEquations(lines, n);
      }
    }
    return RefusedReading(std::move(*cells.refusal));
  }
  return {std::move(cells.entries), std::move(cells.places), std::nullopt};
}

// A refusal of LaTeX source names the source's line, but its column counts in the text typeset
// from it, which may run past that line; a place beyond the source says its last line alone.
void KeepWithinSource(std::string_view source, TextPlace& place) {
  if (place.line == 0) return;
  const std::vector<TextLine> lines = SplitLines(source);
  if (place.line > lines.size()) {
    place = {lines.size(), 0, 0};
  } else if (place.column > CharacterCount(lines[place.line - 1].text) + 1) {
    place.column = 0;
  }
}

// LaTeX source is read as the text it typesets; a text in a wide encoding is refused as such
// first, whatever bytes of it look like LaTeX.
Reading ReadText(std::string_view text, int n) {
  if (!WideEncoding(text) && IsLatexSource(text)) {
    Reading reading = ReadPlainText(LatexAsText(text), n);
    if (reading.refusal) KeepWithinSource(text, reading.refusal->place);
    return reading;
  }
  return ReadPlainText(text, n);
}

}  // namespace

PastedSystem ReadSystem(std::string_view text, int n, const TextSource& source) {
  if (n != 2 && n != 3) throw std::invalid_argument("a system has 2 or 3 unknowns");
  Reading reading = ReadText(text, n);
  // What a prompt could not hold, a paste does not store: every entry can be changed at its
  // prompt, and whatever copying writes pastes back.
  for (std::size_t k = 0; !reading.refusal && k < reading.entries.size(); ++k) {
    if (CharacterCount(reading.entries[k]) > kMaxEntryCharacters) {
      const int row = static_cast<int>(k) / (n + 1) + 1;
      const int column = static_cast<int>(k) % (n + 1) + 1;
      reading.refusal = Refusal{RefusalKind::kEntryTooLong,
                                reading.places[k],
                                {},
                                EntryName(row, column),
                                kMaxEntryCharacters};
    }
  }
  PastedSystem system;
  if (reading.refusal) {
    system.refusal_text = RefusalText(*reading.refusal, n, source);
    system.refusal = std::move(reading.refusal);
    return system;
  }
  system.entries = std::move(reading.entries);
  return system;
}

}  // namespace solver
