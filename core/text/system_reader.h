#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_limits.h"

namespace solver {

// A whole system read from a text.
struct PastedSystem {
  // n (n + 1) texts, row by row, the constant term last in each row.
  std::vector<std::string> entries;
  // When the text was not read: why, in Bulgarian.
  std::string refusal;
  bool Accepted() const { return refusal.empty(); }
};

// Reads a pasted UTF-8 text (any bytes are safe) as a system in n unknowns, n being 2 or 3, in
// one of two forms. A text with an "=" or an unknown's letter is read as equations, one per line
// as a person writes them ("2x - y + z = 3"), blank lines ignored. Any other text is read as
// n (n + 1) numbers, row by row, separated by blanks, semicolons or line breaks: cells copied from
// a spreadsheet, or a line of numbers per equation; a comma in it is always a decimal separator.
// The entries are the texts as if typed at the prompts, each number's text as it stood, so that
// what is shown and solved is what was pasted; a number longer than a prompt takes is refused.
// Anything else is refused with nothing read.
PastedSystem ReadSystem(std::string_view text, int n);

}  // namespace solver
