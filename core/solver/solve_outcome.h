#pragma once

#include <array>
#include <optional>

#include "core/exact/verdict.h"

namespace solver {

// A solve that ended without failure. Determinants are as stored, in single precision.
struct SolveOutcome {
  // From the stored determinants: kUnique when D is not zero; kInconsistent when D is zero and at
  // least one column determinant is not. When every determinant is zero, from the exact ranks:
  // kInconsistent when the coefficients' rank is below the augmented matrix's (the equations
  // contradict each other), else kInfinite.
  Verdict verdict = Verdict::kInfinite;
  bool decided_by_ranks = false;  // every determinant was zero
  float D = 0;
  float Dx = 0;
  float Dy = 0;
  std::optional<float> Dz;  // three unknowns only
  // Present for kUnique only; z for three unknowns only.
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> z;

  std::array<std::optional<float>, 3> Unknowns() const { return {x, y, z}; }
};

}  // namespace solver
