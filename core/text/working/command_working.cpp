/*
 * Turns a system into its written working and an exit code. Text goes through AnswerText, which is
 * handed WorkingOfEntries as the way to answer; that function stores the entries, solves them
 * exactly, then runs the rounded solve for its trace, and gives both results to MethodWorkingText.
 */
#include "core/text/working/command_working.h"

#include "core/solver/cramer_solver.h"
#include "core/solver/exact_entries.h"
#include "core/text/quoting.h"
#include "core/text/write/failure_report.h"

namespace solver {

CommandAnswer WorkingOfText(std::string_view text, int n, const WorkingRequest& request,
                            const TextSource& source) {
  const auto worked = [n, &request](const std::vector<std::string>& entries) {
    return WorkingOfEntries(entries, n, request);
  };
  return AnswerText(text, n, source, worked);
}

CommandAnswer WorkingOfEntries(const std::vector<std::string>& entries, int n,
                               const WorkingRequest& request) {
  const CoefficientStore store =
      CoefficientStore::FromTexts(n, EntryTexts(entries.begin(), entries.end()));
  ExactAnswer exact;
  try {
    // This runs first because a Failure here ends the command with code 1 and a report, while one
    // from the rounded solve below still leaves code 0.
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
