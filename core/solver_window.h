#pragma once

#include <optional>
#include <string>

#include "core/coefficient_store.h"
#include "core/cramer_solver.h"
#include "core/form_services.h"
#include "core/window_layout.h"

namespace solver {

// What the one window of each program does: one operation per command button. The operations
// change nothing but label captions and catch nothing; a failure leaves them before anything on
// the screen changes.
class SolverWindow {
 public:
  SolverWindow(FormServices& services, WindowLayout layout);

  void EnterCoefficients();
  void SolveSystem();
  void ClearDisplay();
  void CloseWindow();

  const CoefficientStore& store() const { return store_; }
  const WindowLayout& layout() const { return layout_; }

  // What the window's further actions (WindowActions) read and change.

  // The outcome of the last solve of the entries as they are now: none after a failed solve, and
  // none once an entry run, a changed entry or a clearing of the display has made it stale.
  const std::optional<SolveOutcome>& answer() const { return answer_; }

  // The entries as they were at the last solve and what that solve computed; none before the
  // first solve.
  struct LastSolve {
    CoefficientStore store;
    SolveTrace trace;
  };
  const std::optional<LastSolve>& last_solve() const { return last_solve_; }

  // Makes entry (row, column) hold the text, exactly as given, and shows it in its label. The
  // results on screen belong to the old system, so they are cleared.
  void ReplaceEntry(int row, int column, std::string text);

 private:
  FormServices& services_;
  WindowLayout layout_;
  CoefficientStore store_;
  CramerSolver solver_;
  std::optional<SolveOutcome> answer_;
  std::optional<LastSolve> last_solve_;
};

}  // namespace solver
