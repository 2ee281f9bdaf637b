#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exact/linear_system.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/cramer_solver.h"
#include "core/window/accessibility_services.h"
#include "core/window/entry_history.h"
#include "core/window/window_layout.h"
#include "core/window/window_services.h"

namespace solver {

// What the one window of each program does: one operation per command button. The operations
// change nothing but what the labels show (their captions; and, where the results do not hold as
// shown, the results faded and the window's note) and catch nothing; a failure leaves them before
// anything on the screen changes. What an operation changes on screen, where no dialog says it, is
// also said to a screen reader (AccessibilityServices::Announce).
class SolverWindow {
 public:
  SolverWindow(WindowServices& services, AccessibilityServices& accessibility, WindowLayout layout);

  void EnterCoefficients();
  void SolveSystem();
  void ClearDisplay();
  void CloseWindow();

  const CoefficientStore& store() const { return store_; }
  const WindowLayout& layout() const { return layout_; }

  // What the window's further actions (WindowActions) read and change.

  // The answer the window shows: the outcome of the last solve while its results (or its
  // message) still stand for the entries as they are; null once the entries changed or the
  // results were cleared.
  const SolveOutcome* answer() const;

  // The entries as they were at the last solve, what that solve computed, and their exact
  // answer (none where an entry has no exact value); none before the first solve.
  struct LastSolve {
    CoefficientStore store;
    SolveTrace trace;
    std::optional<ExactAnswer> exact;
  };
  const std::optional<LastSolve>& last_solve() const { return last_solve_; }

  // Makes entry (row, column) hold the text, exactly as given, and shows it in its label. The
  // results on screen belong to the old system, so they are cleared. Recorded for undo as a
  // change of that entry ("промяната на a12").
  void ReplaceEntry(int row, int column, std::string text);
  // The entries become these, each shown in its label (an unset one by its name, as the window
  // opens), and the results on screen are cleared. Every change of the entries but the entry run
  // comes here, named by `change` as the undo item will name it (messages::kPasteChange, say),
  // and is recorded in the history; entries equal to the current ones are no change to record.
  // A screen reader is told `said_as` (spoken::kPasted, say), then the system.
  void ReplaceEntries(const CoefficientStore& entries, std::string change,
                      std::string_view said_as);

  // Take back the last change of the entries not taken back, or make again the last one taken
  // back: the entries become exactly what they were, and the results on screen are cleared, as
  // after any change of an entry. Nothing happens where there is nothing to undo or redo.
  void Undo();
  void Redo();
  const EntryHistory& history() const { return history_; }

  // Whether the result labels show the exact values (fractions) instead of the computed
  // decimals; the results on screen are shown again the new way. Each window opens with the
  // decimals.
  void ShowExact(bool exact);
  bool exact_shown() const { return exact_shown_; }

 private:
  void ShowResults();
  void AnnounceResults();
  void ClearResults();
  void ShowEntries(const CoefficientStore& entries);
  // How far the results on screen hold for the entries, marked in the window: not at all where
  // they are those of the system before an entry run (faded, with a note), and only as rounded
  // decimals where the exact answer is another (a note).
  enum class ResultsMark { kNone, kRounded, kPreviousSystem };
  ResultsMark MarkOfResults() const;
  void MarkResults();

  WindowServices& services_;
  AccessibilityServices& accessibility_;
  WindowLayout layout_;
  CoefficientStore store_;
  EntryHistory history_;
  CramerSolver solver_;
  bool results_shown_ = false;
  bool exact_shown_ = false;
  // The solve whose unknowns the result labels show; none while they are empty.
  std::optional<LastSolve> labels_solve_;
  // Whether the exact answer of that solve is another beyond the last digits (the warning's case).
  bool labels_rounded_ = false;
  ResultsMark marked_ = ResultsMark::kNone;
  std::optional<LastSolve> last_solve_;
};

}  // namespace solver
