#pragma once

#include <vector>

#include "core/solver/coefficient_store.h"

namespace solver::testing {

// A store from its entries row by row, the constant term last in each row; nullptr stands for an
// unset entry, and entries beyond the given ones stay unset.
inline CoefficientStore StoreOf(int n, const std::vector<const char*>& entries) {
  CoefficientStore store(n);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const int row = static_cast<int>(k) / (n + 1) + 1;
    const int column = static_cast<int>(k) % (n + 1) + 1;
    if (entries[k] != nullptr) store.SetText(row, column, entries[k]);
  }
  return store;
}

}  // namespace solver::testing
