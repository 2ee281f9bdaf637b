/*
 * Solves a system given as text, as separate equations or as ready entries, and returns a status
 * with the texts to print. Text and equations meet in AnswerText, which reads the entries and
 * hands them to a callback; ready entries go straight to Solved. Each path ends in ForTerminal,
 * which converts the error text.
 */
#include "core/text/write/command_solve.h"

#include "core/exact/linear_system.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/cramer_solver.h"
#include "core/solver/exact_comparison.h"
#include "core/solver/exact_entries.h"
#include "core/text/quoting.h"
#include "core/text/read/look_alikes.h"
#include "core/text/read/system_reader.h"
#include "core/text/write/answer_text.h"
#include "core/text/write/exact_answer_text.h"
#include "core/text/write/failure_report.h"

namespace solver {

namespace {

CommandAnswer ForTerminal(CommandAnswer answer) {
  answer.err = TerminalText(answer.err);
  return answer;
}

// Status 0 comes with the answer, 1 with a failure report and no answer. A computed answer that
// disagrees with the exact one keeps status 0 and only adds a line to err.
CommandAnswer Solved(const std::vector<std::string>& entries, int n, SolveMode mode) {
  try {
    const CoefficientStore store =
        CoefficientStore::FromTexts(n, EntryTexts(entries.begin(), entries.end()));
    // The exact answer needs no computed solve: it exists also where that one overflows.
    if (mode == SolveMode::kExact)
      return {0, ExactAnswerText(SolveExactly(ExactSystemOf(store))), ""};
    // CompareWithExact needs this trace, so the solve has to fill it first.
    SolveTrace trace;
    const SolveOutcome outcome = CramerSolver().Solve(store, &trace);
    CommandAnswer answer{0, AnswerText(outcome), ""};
    const ExactAnswer exact = SolveExactly(ExactSystemOf(store));
    if (CompareWithExact(store, trace, exact).Disagree())
      answer.err = DisagreementLine(exact) + "\n";
    return answer;
  } catch (const Failure& failure) {
    return {1, "", FailureReportText(failure, ReportReader::kCommandLine) + "\n"};
  }
}

}  // namespace

// The callback runs only on accepted entries; a refusal gives status 1 and its own text.
CommandAnswer AnswerText(std::string_view text, int n, const TextSource& source,
                         const EntriesAnswer& answer) {
  const PastedSystem pasted = ReadSystem(text, n, source);
  if (!pasted.Accepted()) return ForTerminal({1, "", pasted.refusal_text + "\n"});
  return ForTerminal(answer(pasted.entries));
}

CommandAnswer SolveText(std::string_view text, int n, SolveMode mode, const TextSource& source) {
  const auto solved = [n, mode](const std::vector<std::string>& entries) {
    return Solved(entries, n, mode);
  };
  return AnswerText(text, n, source, solved);
}

// Joins the equations into the text that ReadSystem takes: {"x+y=1", "x-y=3"} becomes
// "x+y=1\nx-y=3\n". An empty equation still gives its line, which keeps the later numbers right.
std::string EquationLines(const std::vector<std::string>& equations) {
  std::string text;
  for (const std::string& equation : equations) {
    // An argument is one line, whatever line breaks it holds, so that its number names it.
    for (std::size_t at = 0; at < equation.size();) {
      // Moves by whole steps, so a line break of several bytes becomes one space and other steps
      // are copied unchanged.
      const LookAlikeStep step = LookAlikeAt(equation, at);
      text += step.kind == LookAlike::kLineBreak
                  ? std::string_view(" ")
                  : std::string_view(equation).substr(at, step.length);
      at += step.length;
    }
    text += '\n';
  }
  return text;
}

CommandAnswer SolveEquations(const std::vector<std::string>& equations, int n, SolveMode mode) {
  return SolveText(EquationLines(equations), n, mode, TextSource::Arguments());
}

CommandAnswer SolveEntries(const std::vector<std::string>& entries, int n, SolveMode mode) {
  // Solved leaves err unconverted, and this path bypasses AnswerText, so the conversion is done
  // here.
  return ForTerminal(Solved(entries, n, mode));
}

}  // namespace solver
