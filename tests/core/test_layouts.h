#pragma once

#include <string>

#include "core/solver/coefficient_store.h"
#include "core/window/window_layout.h"

namespace solver::testing {

// A window's layout for the core tests. Its labels are named otherwise than the entries they show
// ("Coefa12" shows a12), so that a label found by an entry's name instead of the layout's fails.
inline WindowLayout TestLayout(int n) {
  WindowLayout layout{.n = n,
                      .enter_button = "Command1",
                      .solve_button = "Command2",
                      .clear_button = "Command3",
                      .close_button = "Command4",
                      .coefficient_labels = {},
                      .row_index_label = "RowIndex",
                      .column_index_label = "ColumnIndex",
                      .result_labels = {}};
  for (int i = 1; i <= n; ++i) {
    layout.coefficient_labels.emplace_back();
    for (int j = 1; j <= n + 1; ++j) {
      layout.coefficient_labels.back().push_back("Coef" + EntryName(i, j));
    }
    layout.result_labels.push_back("Result" + std::to_string(i));
  }
  return layout;
}

inline WindowLayout TwoUnknowns() { return TestLayout(2); }
inline WindowLayout ThreeUnknowns() { return TestLayout(3); }

}  // namespace solver::testing
