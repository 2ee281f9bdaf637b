#pragma once

#include <cstddef>
#include <string_view>

namespace solver {

// What may stand around an equation in a system as textbooks and web pages set it, on a plain
// line (see Plain): before it a brace or a bar that opens the system ("{", "|", "⎧", "⎨", "⎩",
// "⎪", "│") and a numbering ("1)", "1. ", "(1)", "а)", "(б)"), after it a numbering in
// parentheses ("(1)", past a blank). Neither is read where nothing else stands.

// The byte where the equation begins, past the opening and the numbering.
std::size_t EquationStart(std::string_view line);

// The byte where the equation ends, before a numbering after it; the line's end where none stands.
std::size_t EquationEnd(std::string_view line, std::size_t start);

}  // namespace solver
