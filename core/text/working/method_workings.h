#pragma once

#include <string>

#include "core/exact/linear_system.h"

namespace solver {

// The working of a system by each method a class uses, in exact fractions, as a teacher writes it
// at the board: the steps, each a paragraph, each choice said in one clause; where an equation
// becomes 0 = 0 or a false equality, the sentence that says so; the verdict; for one solution the
// answer and the check in every equation, for infinitely many the general solution, one line per
// unknown. No line is wrapped.

// Express one unknown from one equation, substitute it into the others, go on with the smaller
// system the same way, substitute back.
std::string SubstitutionWorking(const ExactSystem& system);

// Multiply equations by the least numbers that make an unknown drop out of their sum (from two
// pairs where there are three), go on with the smaller system, substitute back.
std::string EliminationWorking(const ExactSystem& system);

// The augmented matrix brought to row echelon form, each row operation named and each matrix
// shown, then the way back.
std::string GaussWorking(const ExactSystem& system);

}  // namespace solver
