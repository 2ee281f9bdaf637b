#pragma once

#include <string>
#include <string_view>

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
  // The same for a text given (dropped on the window): read as a paste.
  void PasteText(std::string_view text);
  // The system, one equation a line, and the answer of its last solve, onto the clipboard.
  void CopySystem();
  // Every entry at once from a file chosen in a file dialog, read as a paste reads; a file that
  // cannot be read, or whose text is no system, is refused with a message naming the file, and
  // nothing changes. Cancel changes nothing.
  void OpenSystem();
  // The same for a file named (dropped on the window, or given on the command line).
  void OpenFile(const std::string& path);
  // What Copy writes, into a file chosen in a file dialog, written whole or not at all; a failed
  // write says so, and a file that was there keeps its old text. The dialog suggests the file last
  // opened or saved.
  void SaveSystem();
  // How the last solve went, in a window that can save it as a PDF.
  void ShowWorking();
  // The entries as before the last change, or after the change last undone.
  void Undo();
  void Redo();
  // The result labels between the computed decimals and the exact values, as a calculator's
  // fraction key does.
  void ToggleExact();

 private:
  std::string CopiedText() const;
  void SaveWorkingPdf(const std::string& text);

  FormServices& services_;
  SolverWindow& window_;
  // The file last opened or saved, empty before: where the next save starts.
  std::string file_;
};

}  // namespace solver
