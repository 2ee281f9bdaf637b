#pragma once

#include <cstddef>

#include "core/text/read/equation_reader.h"
#include "core/text/read/look_alikes.h"

namespace solver {

// An equation as algebra writes it, beyond the sums of terms that the equation reader takes:
// brackets, nested and multiplied out exactly ("2(x + y) - z = 3", "-(x - 2y) = 1",
// "(x + y)/2 = 3"), products and quotients of numbers, and mixed numbers, a whole part, a blank
// and a proper fraction ("1 1/2 x" is 3/2·x, "-2 1/3" is -7/3). What is no linear equation stays
// refused, and says why: a product of two unknowns, an unknown under a fraction bar, a power
// ("x^2", "x²") or an index ("x₁", "x_1", "x[1]"). Every entry is the exact value of its column
// (ExactEntryText), since a bracket leaves nothing to keep as it stood.
EquationRow ReadBracketedEquation(const PlainLine& line, std::size_t line_number, int n);

// A line the sums' reader refused, read again as algebra where it holds what only algebra takes
// (a bracket, a mixed number): its row when that reads it; the refusal that tells more of the two
// (a power or an index anywhere, a product of unknowns, an unknown under the bar or a bracket on
// a line with one); else `refused` as it came.
EquationRow ReconsiderAsAlgebra(const PlainLine& line, std::size_t line_number, int n,
                                EquationRow refused);

}  // namespace solver
