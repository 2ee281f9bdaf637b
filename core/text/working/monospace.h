#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

// Texts laid out for a monospaced font, as the working window shows them.

// Past this many columns an expression goes on on the next line; only a single piece longer than
// a line (a long entry) makes a longer one.
inline constexpr std::size_t kLineWidth = 100;

// The columns a monospaced font gives a text: formatting marks (the isolates around a quoted
// text, direction and zero-width marks typed in one) and combining accents take none.
std::size_t Width(std::string_view text);

// A negative value inside an expression stands in parentheses: "1·(-1)", "- (-2)", "7 / (-7)".
std::string Operand(std::string text);

// `lead` and the pieces joined by spaces, broken before a piece that would carry the line past
// kLineWidth; a continued line is indented to stand under the first piece.
void AppendWrapped(std::string& out, std::string_view lead, const std::vector<std::string>& pieces);

// Each line of the text that is longer than kLineWidth broken between words; a continued line
// starts with the line's own indent and two blanks more.
std::string WrapWords(std::string_view text);

// Rows of cells with each column right-aligned, two blanks between columns and `last_separator`
// before the last one (" | " for the constant terms); one line per row, without line breaks.
std::vector<std::string> AlignedColumns(const std::vector<std::vector<std::string>>& rows,
                                        std::string_view last_separator);

}  // namespace solver
