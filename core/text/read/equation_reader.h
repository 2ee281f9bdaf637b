#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/read/look_alikes.h"
#include "core/text/read/refusal.h"

namespace solver {

// One line of a pasted text read as an equation in n unknowns.
struct EquationRow {
  std::vector<std::string> texts;  // n + 1 texts, the constant term last; empty when refused
  std::vector<TextPlace> places;   // where each text came from: its first term, or the line
  std::optional<Refusal> refusal;
  bool Accepted() const { return !refusal.has_value(); }
};

// An equation as a person writes it, brought to a11·x + a12·y + a13·z = a14. Each side is a sum of
// terms; a term is an optional sign, an optional coefficient and at most one unknown, and may
// stand on either side, more than once. A coefficient is a number or a fraction before the
// unknown ("2x", "2·x", "2 * x", "2×x", "1/2 x", "2/3y") or a number under it ("x/2", "3x/4").
// Before the equation may stand a brace or a bar that opens a system and a numbering ("1)",
// "1. ", "(1)", "а)"), after it a numbering "(1)". Where every unknown stands on the right, the
// sides are read the other way round ("3 = x + y" is x + y = 3).
//
// The texts are as a person would have typed them at the prompts. A coefficient that stands once,
// on the left, as a number before its unknown, is its sign and its number as they stood ("-2,5",
// "1/2"; "1" or "-1" for a bare unknown), and so is a constant term that stands once, on the
// right, the first term's sign kept ("+3"); an unknown that is missing is "0". Anything combined
// or moved is the exact value of the sum (ExactEntryText: "0,5", "-1/3"), so that what is stored
// is what was meant. `line_number` names the line in a refusal.
EquationRow ReadEquation(std::string_view line, std::size_t line_number, int n);
EquationRow ReadEquationLine(const PlainLine& line, std::size_t line_number, int n);

// Whether an unknown stands in the line where a term may: "x", "2y", "-3,5z".
bool HoldsUnknownTerm(const PlainLine& line);

}  // namespace solver
