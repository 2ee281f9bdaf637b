#include "core/text/command_solve.h"

#include "core/solver/coefficient_store.h"
#include "core/solver/cramer_solver.h"
#include "core/text/failure_report.h"
#include "core/text/system_reader.h"
#include "core/text/system_writer.h"

namespace solver {

CommandAnswer SolveText(std::string_view text, int n) {
  const PastedSystem pasted = ReadSystem(text, n);
  if (!pasted.Accepted()) return {1, "", pasted.refusal + "\n"};
  return SolveEntries(pasted.entries, n);
}

CommandAnswer SolveEntries(const std::vector<std::string>& entries, int n) {
  try {
    const CoefficientStore store =
        CoefficientStore::FromTexts(n, EntryTexts(entries.begin(), entries.end()));
    return {0, AnswerText(CramerSolver().Solve(store)), ""};
  } catch (const Failure& failure) {
    return {1, "", FailureReportText(failure) + "\n"};
  }
}

}  // namespace solver
