#include "core/text/working/command_working.h"

#include "core/solver/cramer_solver.h"
#include "core/solver/exact_entries.h"
#include "core/text/failure_report.h"
#include "core/text/quoting.h"
#include "core/text/system_reader.h"

namespace solver {

CommandAnswer WorkingOfText(std::string_view text, int n, const WorkingRequest& request,
                            const TextSource& source) {
  const PastedSystem pasted = ReadSystem(text, n, source);
  if (!pasted.Accepted()) return {1, "", TerminalText(pasted.refusal) + "\n"};
  return WorkingOfEntries(pasted.entries, n, request);
}

CommandAnswer WorkingOfEntries(const std::vector<std::string>& entries, int n,
                               const WorkingRequest& request) {
  const CoefficientStore store =
      CoefficientStore::FromTexts(n, EntryTexts(entries.begin(), entries.end()));
  ExactAnswer exact;
  try {
    exact = SolveExactly(ExactSystemOf(store));
  } catch (const Failure& failure) {
    return {1, "", TerminalText(FailureReportText(failure, ReportReader::kCommandLine)) + "\n"};
  }
  // The exact working stands also where the rounded solve goes out of range; the trace then
  // shows where it stopped.
  SolveTrace trace;
  try {
    CramerSolver().Solve(store, &trace);
  } catch (const Failure&) {
  }
  return {0,
          TerminalText(MethodWorkingText(request.method, store, &trace, &exact, request.computed)),
          ""};
}

}  // namespace solver
