#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/read/text_source.h"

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
// answer disagrees), or exact; else the refusal of the text, speaking of its source, or the
// failure report. What goes to standard error is for a terminal (TerminalText): no isolate or
// other invisible mark reaches it.
CommandAnswer SolveText(std::string_view text, int n, SolveMode mode = SolveMode::kComputed,
                        const TextSource& source = TextSource::StandardInput());

// A system given as text read as SolveText reads it, its entries answered by `answer` (what goes
// to standard error made fit for a terminal); else the refusal of the text.
using EntriesAnswer = std::function<CommandAnswer(const std::vector<std::string>& entries)>;
CommandAnswer AnswerText(std::string_view text, int n, const TextSource& source,
                         const EntriesAnswer& answer);

// n equations, one an argument, as the lines of one text: each argument's own line breaks
// become blanks, so that its number names it.
std::string EquationLines(const std::vector<std::string>& equations);

// The same for n equations, one an argument: each is a line of the text, read as a paste is.
CommandAnswer SolveEquations(const std::vector<std::string>& equations, int n,
                             SolveMode mode = SolveMode::kComputed);

// The same for the n (n + 1) entries' texts, row by row, each stored as typed.
CommandAnswer SolveEntries(const std::vector<std::string>& entries, int n,
                           SolveMode mode = SolveMode::kComputed);

}  // namespace solver
