#pragma once

#include <string>
#include <vector>

#include "core/classroom/worksheet_content.h"
#include "core/exact/linear_system.h"
#include "core/exact/rational.h"

namespace solver {

// How a textbook writes numbers and equations: the minus sign (U+2212) rather than a hyphen.

// "3", "−5/2".
std::string TextbookNumber(const Rational& value);

// The columns of an equation of n unknowns: a term, then a sign and a term for each further
// unknown, then "=" and the constant term.
std::vector<WorksheetContent::Align> TextbookColumns(int n);

// Equation `row` of the system in those columns: "2x", "−", "y", "+", "z", "=", "3". A term whose
// coefficient is zero is left out, its sign with it; 1 and −1 are the bare unknown; the first
// term carries its own minus ("−x"); a side with no term at all is "0". Its line is the cells
// that are not empty, a space between each two: "2x − y + z = 3", "−x + 3z = −4".
WorksheetContent::Equation TextbookEquation(const ExactSystem& system, int row);

// The answer key of a system: its determinants ("D = −14; Dx = −28; Dy = 14; Dz = 42"), then its
// answer as exact values ("x = 2; y = −5/2; z = 3"); where there is none, which equations
// contradict each other, the fewest that do ("Няма решение: уравнения 1 и 3 си противоречат.");
// where there are infinitely many, the general solution in the parameters t (and s), every
// unknown given ("Безброй решения, за всяко число t: x = 3 − 2t; y = t").
std::vector<std::string> AnswerKeyLines(const ExactSystem& system);

}  // namespace solver
