#pragma once

#include "core/solver/coefficient_store.h"
#include "core/solver/solve_outcome.h"
#include "core/solver/solve_trace.h"

namespace solver {

// Cramer's rule in a fixed order of evaluation: each product and sum one double operation in the
// order of the term tables, each determinant rounded to single precision when stored, the verdict
// taken from the stored values (and, where every one of them is zero, from the exact ranks), the
// unknowns single-precision quotients. Holds nothing between
// solves; a failure (see Failure) leaves no outcome. Given a trace, it records there what it
// computes, as it computes it.
class CramerSolver {
 public:
  SolveOutcome Solve(const CoefficientStore& store, SolveTrace* trace = nullptr) const;
};

}  // namespace solver
