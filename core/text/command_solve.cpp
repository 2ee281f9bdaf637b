#include "core/text/command_solve.h"

#include "core/exact/linear_system.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/cramer_solver.h"
#include "core/solver/exact_comparison.h"
#include "core/solver/exact_entries.h"
#include "core/text/answer_text.h"
#include "core/text/exact_notes.h"
#include "core/text/failure_report.h"
#include "core/text/system_reader.h"

namespace solver {

CommandAnswer SolveText(std::string_view text, int n, SolveMode mode) {
  const PastedSystem pasted = ReadSystem(text, n);
  if (!pasted.Accepted()) return {1, "", pasted.refusal + "\n"};
  return SolveEntries(pasted.entries, n, mode);
}

CommandAnswer SolveEntries(const std::vector<std::string>& entries, int n, SolveMode mode) {
  try {
    const CoefficientStore store =
        CoefficientStore::FromTexts(n, EntryTexts(entries.begin(), entries.end()));
    // The exact answer needs no computed solve: it exists also where that one overflows.
    if (mode == SolveMode::kExact)
      return {0, ExactAnswerText(SolveExactly(ExactSystemOf(store))), ""};
    SolveTrace trace;
    const SolveOutcome outcome = CramerSolver().Solve(store, &trace);
    CommandAnswer answer{0, AnswerText(outcome), ""};
    const ExactAnswer exact = SolveExactly(ExactSystemOf(store));
    if (CompareWithExact(store, trace, exact).Disagree())
      answer.err = DisagreementLine(exact) + "\n";
    return answer;
  } catch (const Failure& failure) {
    return {1, "", FailureReportText(failure) + "\n"};
  }
}

}  // namespace solver
