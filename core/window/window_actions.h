#pragma once

#include "core/window/form_services.h"
#include "core/window/solver_window.h"

namespace solver {

// The window's further actions, reached from its menu, its keys and a click on a coefficient: they
// work on the same entries as the four button operations, and change nothing those operations
// show or do. Like them, they catch nothing.
class WindowActions {
 public:
  WindowActions(FormServices& services, SolverWindow& window)
      : services_(services), window_(window) {}

  // A prompt for entry (row, column) alone, on its current text; OK stores the text as typed (a
  // changed entry clears the results on screen), Cancel changes nothing.
  void EditCoefficient(int row, int column);
  // Every entry at once from the clipboard's text, or a message saying why not (the text is no
  // system, or the clipboard's owner did not answer), changing nothing.
  void PasteSystem();
  // The system, one equation a line, and the answer of its last solve, onto the clipboard.
  void CopySystem();
  // How the last solve went.
  void ShowWorking();
  // The result labels between the computed decimals and the exact values, as a calculator's
  // fraction key does.
  void ToggleExact();

 private:
  FormServices& services_;
  SolverWindow& window_;
};

}  // namespace solver
