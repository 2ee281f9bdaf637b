#include "core/text/read/cell_reader.h"

#include <string_view>

#include "core/solver/blanks.h"
#include "core/solver/characters.h"
#include "core/solver/numbers.h"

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

// The cells of a line with tabs or semicolons: what stands between them, numbered as columns.
Row SpreadsheetRow(std::string_view text, std::size_t line) {
  Row row;
  std::size_t column = 1;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != '\t' && text[at] != ';') continue;
    const std::string_view piece = TrimBlanks(text.substr(start, at - start));
    const TextPlace place{line, column, 0};
    if (piece.empty() || IsNumber(piece)) {
      row.push_back({std::string(piece), place});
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
  // A wider selection: the empty cells after the last that holds anything are no cells.
  while (!row.empty() && row.back().text.empty()) row.pop_back();
  return row;
}

Row BlankSeparatedRow(std::string_view text, std::size_t line) {
  Row row;
  std::size_t column = 1;
  for (std::string_view word : Words(text)) {
    row.push_back({std::string(word), {line, column++, 0}});
  }
  return row;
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
  if (header_column) {
    for (Row& row : rows) row.erase(row.begin());
  }
  return first_line;
}

CellSystem Refused(Refusal refusal, std::size_t first_line) {
  CellSystem system;
  system.refusal = std::move(refusal);
  system.first_line = first_line;
  return system;
}

}  // namespace

CellSystem ReadCells(const std::vector<PlainTextLine>& lines, int n) {
  std::vector<Row> rows;
  for (const PlainTextLine& line : lines) {
    const std::string_view text = line.plain.text;
    const bool spreadsheet = text.find_first_of("\t;") != std::string_view::npos;
    Row row =
        spreadsheet ? SpreadsheetRow(text, line.number) : BlankSeparatedRow(text, line.number);
    if (!row.empty()) rows.push_back(std::move(row));
  }
  const std::size_t first_line = LeaveOutHeaders(rows);

  std::vector<Cell> cells;
  for (Row& row : rows) {
    for (Cell& cell : row) {
      cell.place.cell = cells.size() + 1;
      if (cell.text.empty()) cell.text.push_back('0');
      cells.push_back(std::move(cell));
    }
  }
  for (const Cell& cell : cells) {
    if (const std::optional<NumberProblem> problem = ReadNumber(cell.text).problem) {
      return Refused({NumberRefusalKind(*problem), cell.place, cell.text, {}, 0}, first_line);
    }
  }
  const auto expected = static_cast<std::size_t>(n * (n + 1));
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
