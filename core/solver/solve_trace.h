#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/solver/failure.h"
#include "core/solver/solve_outcome.h"

namespace solver {

// What one solve computed, in the order it computed it, for showing the working. The solver
// fills it as it goes, so after a failure it holds everything computed before the failing
// operation, and the failure itself.
struct SolveTrace {
  // An entry's value at its first use: 0 for an unset entry, else its text converted.
  struct EntryValue {
    int row;
    int column;
    double value;
  };
  // One term of a determinant: the entries multiplied, in the order they were, and the product.
  // A term cut short by a failure holds the factors taken so far and no product.
  struct Term {
    std::vector<EntryValue> factors;
    bool added = true;  // added to the sum, else subtracted
    std::optional<double> product;
  };
  struct Determinant {
    Quantity quantity;  // D, Dx, Dy, Dz
    std::vector<Term> terms;
    std::optional<double> value;  // in double precision, once every term is combined
    std::optional<float> stored;  // in single precision, once stored
  };
  struct Quotient {
    Quantity unknown;  // x, y, z
    float numerator;
    float denominator;
    std::optional<float> value;  // none when it overflowed
  };

  int n = 0;
  std::vector<EntryValue> entries;  // in the order of their first use
  std::vector<Determinant> determinants;
  std::vector<Quotient> quotients;
  std::optional<SolveOutcome> outcome;  // once the solve has ended without failure
  std::optional<Failure> failure;       // where the solve stopped, if it did
};

}  // namespace solver
