#pragma once

#include <string>

#include "core/exact/linear_system.h"
#include "core/solver/coefficient_store.h"

namespace solver {

// The working a student of Cramer's rule follows, in exact values: D, Dx, Dy (, Dz) written as
// determinants (the matrix with the replaced column in it) and worked out in fractions; then the
// verdict in words: the solution with its repeating decimals and a check by substitution, which
// equations contradict each other and how, or the general solution and which equations say the
// same. `system` holds the exact values of `store`'s entries, `exact` its exact answer.
std::string ExactWorkingText(const CoefficientStore& store, const ExactSystem& system,
                             const ExactAnswer& exact);

// The same before its long lines are wrapped to the window's width: an equation a line.
std::string UnwrappedExactWorking(const CoefficientStore& store, const ExactSystem& system,
                                  const ExactAnswer& exact);

}  // namespace solver
