#include "core/text/read/cell_reader.h"

#include <algorithm>
#include <string_view>

#include "core/exact/rational_text.h"
#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/solver/numbers.h"
#include "core/text/read/mixed_number.h"

namespace solver {
namespace {

struct Cell {
  std::string text;  // trimmed; empty for an empty cell
  TextPlace place;   // line and column; the cell's number is given once the headers are left
};

using Row = std::vector<Cell>;

bool IsNumber(std::string_view text) { return !text.empty() && ReadNumber(text).IsNumber(); }

// The pieces of a text between its blanks.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t length = BlankLengthAt(text, at)) {
      at += length;
      continue;
    }
    const std::size_t start = at;
    while (at < text.size() && BlankLengthAt(text, at) == 0) ++at;
    words.push_back(text.substr(start, at - start));
  }
  return words;
}

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// A number grouped by single blanks as spreadsheets write it, "1 000", "-12 345 678,5": up to three
// digits, then groups of three; the number without its grouping blanks, nothing for anything else.
std::optional<std::string> Ungrouped(std::string_view text) {
  std::vector<std::string_view> groups;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t blank = BlankLengthAt(text, at)) {
      groups.push_back(text.substr(start, at - start));
      at += blank;
      start = at;
    } else {
      ++at;
    }
  }
  groups.push_back(text.substr(start));
  if (groups.size() < 2) return std::nullopt;
  std::string_view first = groups.front();
  if (first.starts_with('+') || first.starts_with('-')) {
    first.remove_prefix(1);
  } else if (first.starts_with(kMinusSign)) {
    first.remove_prefix(kMinusSign.size());
  }
  if (first.empty() || first.size() > 3 || !AllDigits(first)) return std::nullopt;
  for (std::size_t k = 1; k < groups.size(); ++k) {
    const std::string_view group = groups[k];
    if (group.size() < 3 || !AllDigits(group.substr(0, 3))) return std::nullopt;
    if (k + 1 < groups.size() ? group.size() != 3 : group.size() > 3 && IsDigit(group[3])) {
      return std::nullopt;
    }
  }
  std::string joined;
  for (std::string_view group : groups) joined += group;
  if (!IsNumber(joined)) return std::nullopt;
  return joined;
}

// The cells of a line with tabs or semicolons: what stands between them, numbered as columns;
// `written`, how many there were before the empty ones at its end.
Row SpreadsheetRow(std::string_view text, std::size_t line, std::size_t& written) {
  Row row;
  std::size_t column = 1;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != '\t' && text[at] != ';') continue;
    const std::string_view piece = TrimBlanks(text.substr(start, at - start));
    const TextPlace place{line, column, 0};
    if (piece.empty() || IsNumber(piece)) {
      row.push_back({std::string(piece), place});
    } else if (const std::optional<Rational> mixed = MixedNumberValue(piece)) {
      row.push_back({ExactEntryText(*mixed), place});
    } else if (const std::optional<std::string> number = Ungrouped(piece)) {
      row.push_back({*number, place});
    } else {
      // Numbers apart in one cell are those numbers, as where only blanks separate.
      const std::vector<std::string_view> words = Words(piece);
      bool numbers = words.size() > 1;
      for (std::string_view word : words) numbers = numbers && IsNumber(word);
      if (numbers) {
        for (std::string_view word : words) row.push_back({std::string(word), place});
      } else {
        row.push_back({std::string(piece), place});
      }
    }
    start = at + 1;
    ++column;
  }
  // A wider selection: the empty cells after the last that holds anything are no cells, unless
  // they lie within the table (see FillWithinWidth).
  written = row.size();
  while (!row.empty() && row.back().text.empty()) row.pop_back();
  return row;
}

bool IsWhole(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  if (text.starts_with(kMinusSign)) text.remove_prefix(kMinusSign.size());
  return !text.empty() && AllDigits(text);
}

// `mixed`: a whole number and a proper fraction after it are one mixed number, "1 1/2".
Row BlankSeparatedRow(std::string_view text, std::size_t line, bool mixed) {
  Row row;
  std::size_t column = 1;
  const std::vector<std::string_view> words = Words(text);
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (mixed && k + 1 < words.size() && IsWhole(words[k])) {
      const std::string pair = std::string(words[k]) + " " + std::string(words[k + 1]);
      if (const std::optional<Rational> value = MixedNumberValue(pair)) {
        row.push_back({ExactEntryText(*value), {line, column++, 0}});
        ++k;
        continue;
      }
    }
    row.push_back({std::string(words[k]), {line, column++, 0}});
  }
  return row;
}

// The empty cells at the end of a row that lie within the table's width (its header's, or its
// widest row's) are cells, 0 as any empty cell: "2\t3\t" under a header of three. Beyond it
// they are a wider selection.
void FillWithinWidth(std::vector<Row>& rows, const std::vector<std::size_t>& written) {
  std::size_t width = 0;
  for (const Row& row : rows) width = std::max(width, row.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    Row& row = rows[k];
    const std::size_t end = std::min(width, written[k]);
    TextPlace place = row.back().place;
    while (row.size() < end) {
      ++place.column;
      row.push_back({std::string(), place});
    }
  }
}

// A header's cell: empty, a word ("x", "св. член", "ур. 1") or a numbering ("1)", "(1)", "1."),
// but not a number, nor what begins as one ("1,2,3" is a mistyped number, not a header).
bool IsLabel(std::string_view text) {
  if (text.empty()) return true;
  const char first = text.front();
  if (!IsDigit(first) && first != '+' && first != '-' && first != '.' && first != ',' &&
      !text.starts_with(kMinusSign)) {
    return true;
  }
  std::size_t digits = 0;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  const std::string_view rest = text.substr(digits);
  return digits > 0 && (rest == ")" || rest == ".");
}

bool IsHeaderRow(const Row& row) {
  for (const Cell& cell : row) {
    if (!IsLabel(cell.text)) return false;
  }
  return true;
}

// Leaves out the first rows and the first column of labels, where numbers follow; the line where
// the rows left begin.
std::size_t LeaveOutHeaders(std::vector<Row>& rows) {
  std::size_t first = 0;
  while (first < rows.size() && IsHeaderRow(rows[first])) ++first;
  if (first == rows.size()) first = 0;
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(first));
  if (rows.empty()) return 1;
  const std::size_t first_line = rows.front().front().place.line;
  // A column of row labels belongs to a table: a lone row of words is no table.
  bool header_column = rows.size() > 1;
  for (const Row& row : rows) {
    if (!IsLabel(row.front().text)) return first_line;
    header_column = header_column && row.size() > 1;
  }
  // Two columns of labels ("ур. 1", "1)"), or a block that begins in a later column: each column
  // of labels or empty cells is left out, but not an empty column after labels, which holds the
  // zeros of an unknown.
  bool labels_left_out = false;
  while (header_column) {
    bool empty = true;
    for (const Row& row : rows) empty = empty && row.front().text.empty();
    if (empty && labels_left_out) break;
    labels_left_out = labels_left_out || !empty;
    for (Row& row : rows) row.erase(row.begin());
    for (const Row& row : rows) {
      header_column = header_column && row.size() > 1 && IsLabel(row.front().text);
    }
  }
  return first_line;
}

CellSystem Refused(Refusal refusal, std::size_t first_line) {
  CellSystem system;
  system.refusal = std::move(refusal);
  system.first_line = first_line;
  return system;
}

// The cells of the lines, row by row, their headers left out; `first_line`, where the rows begin.
std::vector<Cell> CellsOf(const std::vector<PlainTextLine>& lines, bool mixed,
                          std::size_t& first_line) {
  std::vector<Row> rows;
  std::vector<std::size_t> written;
  for (const PlainTextLine& line : lines) {
    const std::string_view text = line.plain.text;
    const bool spreadsheet = text.find_first_of("\t;") != std::string_view::npos;
    std::size_t count = 0;
    Row row = spreadsheet ? SpreadsheetRow(text, line.number, count)
                          : BlankSeparatedRow(text, line.number, mixed);
    if (!spreadsheet) count = row.size();
    if (!row.empty()) {
      rows.push_back(std::move(row));
      written.push_back(count);
    }
  }
  FillWithinWidth(rows, written);
  first_line = LeaveOutHeaders(rows);

  std::vector<Cell> cells;
  for (Row& row : rows) {
    for (Cell& cell : row) {
      cell.place.cell = cells.size() + 1;
      if (cell.text.empty()) cell.text.push_back('0');
      cells.push_back(std::move(cell));
    }
  }
  return cells;
}

}  // namespace

CellSystem ReadCells(const std::vector<PlainTextLine>& lines, int n) {
  const auto expected = static_cast<std::size_t>(n * (n + 1));
  std::size_t first_line = 1;
  std::vector<Cell> cells = CellsOf(lines, false, first_line);
  if (cells.size() != expected) {
    // "1 1/2 2 3" is three numbers where three are due, four where four are.
    std::size_t mixed_first_line = 1;
    std::vector<Cell> mixed = CellsOf(lines, true, mixed_first_line);
    if (mixed.size() == expected) {
      cells = std::move(mixed);
      first_line = mixed_first_line;
    }
  }
  for (const Cell& cell : cells) {
    if (const std::optional<NumberProblem> problem = ReadNumber(cell.text).problem) {
      return Refused({NumberRefusalKind(*problem), cell.place, cell.text, {}, 0}, first_line);
    }
  }
  if (cells.size() != expected) {
    TextPlace place;
    if (cells.size() > expected) {
      place = cells[expected].place;
    } else if (!cells.empty()) {
      place = cells.back().place;
    }
    return Refused({RefusalKind::kCellCount, place, {}, {}, cells.size()}, first_line);
  }
  CellSystem system;
  system.first_line = first_line;
  for (Cell& cell : cells) {
    system.entries.push_back(std::move(cell.text));
    system.places.push_back(cell.place);
  }
  return system;
}

}  // namespace solver
