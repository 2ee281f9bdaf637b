/*
 * Reduces a system to a form that alike systems share, and keeps the forms taken so far in a set
 * to turn away repeats.
 */
#include "core/classroom/system_likeness.h"

#include <algorithm>
#include <cstddef>

namespace solver {

std::vector<Rational> SystemForm(const ExactSystem& system) {
  const int n = system.n();
  std::vector<std::vector<Rational>> rows;
  for (int i = 1; i <= n; ++i) {
    std::vector<Rational>& row = rows.emplace_back();
    for (int j = 1; j <= n + 1; ++j) row.push_back(system.At(i, j));
    std::size_t lead = 0;
    while (lead < row.size() && row[lead].IsZero()) ++lead;
    // An equation of zeros has nothing to divide by and stays as it is.
    if (lead == row.size()) continue;
    // A copy, since the loop overwrites row[lead]: 2, 4, 6 becomes 1, 2, 3.
    const Rational divisor = row[lead];
    for (Rational& value : row) value = value / divisor;
  }
  std::sort(rows.begin(), rows.end());
  std::vector<Rational> form;
  for (const auto& row : rows) form.insert(form.end(), row.begin(), row.end());
  return form;
}

bool SheetSystems::Take(const ExactSystem& system) {
  return forms_.insert(SystemForm(system)).second;
}

}  // namespace solver
