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

enum class SolveMode {
  kComputed,  // as the window solves: the x= lines or the verdict's sentence
  kExact,     // the exact answer: "x = 8/7" lines or the exact verdict's sentence
};

// A system given as text in the forms that pasting reads, solved and answered: computed, as the
// window shows it (with one more line on standard error, beginning "Внимание:", where the exact
// answer disagrees), or exact; else the refusal of the text or the failure report.
CommandAnswer SolveText(std::string_view text, int n, SolveMode mode = SolveMode::kComputed);

// The same for the n (n + 1) entries' texts, row by row, each stored as typed.
CommandAnswer SolveEntries(const std::vector<std::string>& entries, int n,
                           SolveMode mode = SolveMode::kComputed);

}  // namespace solver
