#pragma once

#include <string>

#include "core/solver/coefficient_store.h"
#include "core/solver/solve_trace.h"

namespace solver {

// How the last solve went, in Bulgarian, as plain text for the working window. `store` holds the
// entries as they were at that solve; `trace` is null before any solve. Columns are aligned with
// spaces for a monospaced font, and every value shown is one the solve used or stored: the text
// is read off the trace, never computed again.
std::string WorkingText(const CoefficientStore& store, const SolveTrace* trace);

}  // namespace solver
