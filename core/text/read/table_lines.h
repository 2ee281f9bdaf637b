#pragma once

#include <optional>
#include <vector>

#include "core/text/read/lines.h"
#include "core/text/read/look_alikes.h"

namespace solver {

// A table as a text browser draws an HTML table (cells between "│", "┃" or "║", rules of "─",
// "━", "═", "┼" and the like) or as Markdown writes one ("| 2 | -1 | 3 |" under its "|---|" rule
// row), as the spreadsheet's lines the cell reader takes: each separator a tab, the ones that
// open and close a row and the rule rows left out, every character in its column. Nothing for a
// text that is no such table: a line with a bar before an equation is a system set off by it.
std::optional<std::vector<PlainTextLine>> TableLines(const std::vector<PlainTextLine>& lines);

}  // namespace solver
