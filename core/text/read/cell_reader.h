#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/text/read/lines.h"
#include "core/text/read/refusal.h"

namespace solver {

// A system read as n (n + 1) numbers, row by row.
struct CellSystem {
  std::vector<std::string> entries;  // empty when refused
  std::vector<TextPlace> places;     // each entry's cell
  std::optional<Refusal> refusal;
  // The first line after the header rows left out: where a system's own lines begin.
  std::size_t first_line = 1;
};

// Numbers as a spreadsheet's cells or as lines of numbers. On a line with a tab or a semicolon
// the cells are what stands between them: an empty cell before or between others is 0, empty
// cells at the end of a row are no cells (a wider selection), and the blanks inside a cell are
// digit grouping ("1 000" is 1000; a cell of numbers apart, "1 2", is those numbers). On any other
// line the blanks separate the numbers. Headers are left out where numbers follow: the first rows
// and a first column that hold only labels (words such as "x" or "св. член", numberings such as
// "1)", empty cells), but not a text that begins as a number ("1,2,3" is a mistyped one). A
// number's text is kept as it stood, its grouping blanks left out; a comma in it is always a
// decimal separator, and fractions are numbers too. Every cell is checked, in order, before the
// count: a word among the numbers is the likelier mistake, and the count of a text with words in it
// would count them too.
CellSystem ReadCells(const std::vector<PlainTextLine>& lines, int n);

}  // namespace solver
