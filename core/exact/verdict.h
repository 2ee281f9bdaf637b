#pragma once

namespace solver {

// How many solutions a system has. The computed solve decides it from its stored determinants,
// the exact solve from the ranks of the matrices; the two may differ where rounding misleads.
enum class Verdict {
  kUnique,        // one solution x, y (, z)
  kInfinite,      // infinitely many
  kInconsistent,  // none
};

}  // namespace solver
