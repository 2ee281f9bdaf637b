#pragma once

#include <set>
#include <vector>

#include "core/exact/linear_system.h"
#include "core/exact/rational.h"

namespace solver {

// A system as a pupil who compares two of them sees it: each equation divided by its first
// coefficient that is not zero, the equations in a fixed order. Two systems have the same form
// when one is the other with its equations reordered, or multiplied by numbers.
std::vector<Rational> SystemForm(const ExactSystem& system);

// The systems of a sheet, none of them alike.
class SheetSystems {
 public:
  // Whether the system is like none taken so far; if so, it is taken.
  bool Take(const ExactSystem& system);

 private:
  std::set<std::vector<Rational>> forms_;
};

}  // namespace solver
