#pragma once

#include <string>
#include <vector>

#include "core/exact/linear_system.h"
#include "core/text/working/method_steps.h"

namespace solver {

// The way back that ends the workings by substitution, addition and Gauss's method: the pivots
// from the last to the first, each giving its unknown from those found after it, the unknowns no
// pivot gives taken as the parameters t, s, u; then the verdict with the solution, one line per
// unknown, and for one solution the check in every equation of `system`.
void AppendWayBack(std::string& out, const ExactSystem& system, const std::vector<Pivot>& pivots);

}  // namespace solver
