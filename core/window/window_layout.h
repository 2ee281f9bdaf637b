#pragma once

#include <string>
#include <vector>

namespace solver {

// n and the control that plays each role of the solver window. Control names follow the window
// description; label numbers follow no order of rows or roles, hence the tables.
struct WindowLayout {
  int n = 3;
  std::string enter_button;
  std::string solve_button;
  std::string clear_button;
  std::string close_button;
  // coefficient_labels[i - 1][j - 1] shows entry (i, j): n rows of n + 1 labels.
  std::vector<std::vector<std::string>> coefficient_labels;
  std::string row_index_label;
  std::string column_index_label;
  // result_labels[k - 1] shows unknown k (x, y, z): n labels.
  std::vector<std::string> result_labels;
};

}  // namespace solver
