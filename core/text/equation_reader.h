#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

// One line of a pasted text read as an equation in n unknowns.
struct EquationRow {
  std::vector<std::string> texts;  // n + 1 texts, the constant term last; empty when refused
  std::string refusal;             // why the line is no equation, in Bulgarian
};

// `line_number` names the line in a refusal. A term is an optional sign, an optional number (with
// an optional * or · after it) and an unknown; the right side is one number with its optional
// sign. The texts are as a person would have typed them at the prompts: the term's sign before
// the coefficient's number ("-2,5"), "1" or "-1" for a bare unknown, "0" for a missing one, the
// right side's sign and number with the blanks between them dropped.
EquationRow ReadEquation(std::string_view line, std::size_t line_number, int n);

}  // namespace solver
