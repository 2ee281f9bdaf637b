#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/read/refusal.h"
#include "core/text/read/text_source.h"
#include "core/text/text_limits.h"

namespace solver {

// A whole system read from a text.
struct PastedSystem {
  // n (n + 1) texts, row by row, the constant term last in each row.
  std::vector<std::string> entries;
  // When the text was not read: why, as data, and its words for the text's source.
  std::optional<Refusal> refusal;
  std::string refusal_text;
  bool Accepted() const { return !refusal.has_value(); }
};

// Reads a UTF-8 text (any bytes are safe) as a system in n unknowns, n being 2 or 3, in one of
// two forms. A text with an "=" is read as equations, one a line as a person writes them (see
// ReadEquation), blank lines ignored, and so are the lines before the first equation that hold
// no digit and no unknown (a title) and, past a blank line, the answer that copying writes. Any
// other text is read as n (n + 1) numbers, row by row, as cells copied from a spreadsheet or a
// line of numbers per equation (see ReadCells); where it is no such text but holds an unknown,
// it is refused as equations. Every form reads a character by what it looks like (see
// LookAlike): dashes as minus signs, any blank as a blank, invisible marks as nothing.
// The entries are the texts as if typed at the prompts, so that what is shown and solved is
// what was given; an entry longer than a prompt takes is refused. Anything else is refused with
// nothing read, its words speaking of the source.
PastedSystem ReadSystem(std::string_view text, int n,
                        const TextSource& source = TextSource::Paste());

}  // namespace solver
