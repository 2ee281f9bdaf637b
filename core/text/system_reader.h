#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

// The longest text an entry takes, in characters: what a prompt takes (a runtime's prompt says so
// rather than cut what would go beyond it), and the longest number a pasted system may hold. Ten
// thousand digits are more than any number a person types.
inline constexpr std::size_t kMaxEntryCharacters = 10'000;

// The longest text that is read as a system, in characters as they were given (CharacterCount: a
// byte that is no UTF-8 counts as one, though a runtime may have made it U+FFFD, three bytes). A
// text beyond it is refused unread. Whatever copying writes must paste back: n (n + 1) entries of
// the longest text with the signs, unknowns and line breaks of their equations, and the answer,
// stay well within it.
inline constexpr std::size_t kMaxPastedCharacters = 128 * 1024;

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
