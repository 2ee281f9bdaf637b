#include "core/command_solve.h"

#include "core/coefficient_store.h"
#include "core/cramer_solver.h"
#include "core/failure_report.h"
#include "core/system_reader.h"
#include "core/system_writer.h"

namespace solver {

CommandAnswer SolveText(std::string_view text, int n) {
  const PastedSystem pasted = ReadSystem(text, n);
  if (!pasted.Accepted()) return {1, "", pasted.refusal + "\n"};
  CoefficientStore store(n);
  for (std::size_t k = 0; k < pasted.entries.size(); ++k) {
    const int row = static_cast<int>(k) / (n + 1) + 1;
    const int column = static_cast<int>(k) % (n + 1) + 1;
    store.SetText(row, column, pasted.entries[k]);
  }
  try {
    return {0, AnswerText(CramerSolver().Solve(store)), ""};
  } catch (const Failure& failure) {
    return {1, "", FailureReportText(failure) + "\n"};
  }
}

}  // namespace solver
