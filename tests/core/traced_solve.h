#pragma once

#include "core/solver/coefficient_store.h"
#include "core/solver/cramer_solver.h"
#include "core/solver/failure.h"
#include "core/solver/solve_trace.h"

namespace solver::testing {

// What one solve of the store computed, as the window keeps it for the working: a solve that
// fails leaves its failure in the trace, with everything computed before it.
inline SolveTrace TracedSolve(const CoefficientStore& store) {
  SolveTrace trace;
  try {
    CramerSolver().Solve(store, &trace);
  } catch (const Failure&) {
  }
  return trace;
}

}  // namespace solver::testing
