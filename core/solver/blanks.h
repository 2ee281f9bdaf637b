#pragma once

#include <cstddef>
#include <string_view>

namespace solver {

// The blanks that TextToNumber skips around a number: space, tab and the no-break space U+00A0
// (which a spreadsheet or a word processor puts where a space was typed). A pasted system may
// have them wherever a number may.

// The length in bytes of the blank at `at`, 0 where none stands (or at the end).
std::size_t BlankLengthAt(std::string_view text, std::size_t at);

std::string_view TrimBlanks(std::string_view text);

bool IsAllBlanks(std::string_view text);

}  // namespace solver
