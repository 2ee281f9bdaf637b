#pragma once

#include <array>
#include <optional>

namespace solver {

enum class Verdict {
  kUnique,        // D is not zero: the one solution x, y (, z).
  kInfinite,      // D and every column determinant are zero.
  kInconsistent,  // D is zero and at least one column determinant is not.
};

// A solve that ended without failure. Determinants are as stored, in single precision.
struct SolveOutcome {
  Verdict verdict = Verdict::kInfinite;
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
