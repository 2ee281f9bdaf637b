#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solver {

// What solving from the command line prints, and the exit code.
struct CommandAnswer {
  int exit_code = 0;  // 0 solved, 1 a text that is no system or a failure of the solve
  std::string out;    // for standard output
  std::string err;    // for standard error
};

// A system given as text in the forms that pasting reads, solved as the window solves it, and
// answered as the window shows it: the x= lines (or the verdict's sentence), else the refusal of
// the text or the failure report.
CommandAnswer SolveText(std::string_view text, int n);

// The same for the n (n + 1) entries' texts, row by row, each stored as typed.
CommandAnswer SolveEntries(const std::vector<std::string>& entries, int n);

}  // namespace solver
