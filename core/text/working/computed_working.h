#pragma once

#include <string>

#include "core/solver/coefficient_store.h"
#include "core/solver/solve_trace.h"

namespace solver {

// How the program computed, as a solve traced it: the entries as double-precision numbers, each
// determinant term by term in the order of evaluation with its double value and stored single,
// the quotients, and the verdict's reason or where the solve stopped. `store` holds the entries
// as they were at that solve. Columns are aligned with spaces for a monospaced font, and every
// value shown is one the solve used or stored: the text is read off the trace, never computed
// again.
std::string ComputedWorkingText(const CoefficientStore& store, const SolveTrace& trace);

}  // namespace solver
