#pragma once

#include <string>
#include <string_view>

#include "core/exact/linear_system.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/solve_trace.h"

namespace solver {

// How the last solve went, in Bulgarian, as plain text for the working window: the system; its
// determinants and answer worked out exactly, as a student of Cramer's rule follows them; then
// how the program computed (double terms, stored singles, quotients) and how each computed
// unknown relates to the exact answer. `store` holds the entries as they were at that solve;
// `trace` is null before any solve; `exact` is the exact answer of those entries, null where an
// entry has none (a text that is no number). Without `computed`, the exact part alone.
std::string WorkingText(const CoefficientStore& store, const SolveTrace* trace,
                        const ExactAnswer* exact, bool computed = true);

// The title, then the system as it was solved, or that it is not solved yet where `trace` is
// null: how every working opens.
std::string WorkingOpening(std::string_view title, const CoefficientStore& store,
                           const SolveTrace* trace);

}  // namespace solver
