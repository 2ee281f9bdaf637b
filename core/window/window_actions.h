#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "core/classroom/exercise_generator.h"
#include "core/classroom/exercise_kind.h"
#include "core/classroom/exercise_level.h"
#include "core/text/working/method_working.h"
#include "core/window/desktop_services.h"
#include "core/window/document_services.h"
#include "core/window/solver_window.h"
#include "core/window/window_services.h"

namespace solver {

// The window's further actions, reached from its menu, its keys and a click on a coefficient: they
// work on the same entries as the four button operations, and change nothing those operations
// show or do. Like them, they catch nothing.
class WindowActions {
 public:
  // `seed` decides the exercises and the worksheets' seeds: a fresh one in a program, a fixed one
  // in a test.
  WindowActions(WindowServices& services, DesktopServices& desktop, DocumentServices& documents,
                SolverWindow& window, std::uint32_t seed = FreshSeed());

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
  // The same for a file named (dropped on the window, or given on the command line). A file that
  // is not UTF-8 is read as Windows-1251 where that gives a system; the first time, a box says so.
  void OpenFile(const std::string& path);
  // What Copy writes, into a file chosen in a file dialog, written whole or not at all; a failed
  // write says so, and a file that was there keeps its old text. The dialog suggests the file last
  // opened or saved.
  void SaveSystem();
  // How the last solve went, in a window that can save it as a PDF: by the method chosen at its
  // top (kept until the program ends), whole or a step at a time.
  void ShowWorking();
  WorkingMethod working_method() const { return working_method_; }
  // The entries as before the last change, or after the change last undone.
  void Undo();
  void Redo();
  // The result labels between the computed decimals and the exact values, as a calculator's
  // fraction key does.
  void ToggleExact();

  // For the classroom.
  // Every entry at once from a system made up for practice, of the kind chosen (whole-number
  // answers until another is), as a paste fills them: the results cleared, to be solved on paper
  // and checked with "реши системата". One change of the entries (SolverWindow::ReplaceEntries).
  void NewExercise();
  // Chooses the kind of the exercises from now on, and makes a new one of it.
  void ChooseExerciseKind(ExerciseKind kind);
  ExerciseKind exercise_kind() const { return exercise_kind_; }
  // Every kind from now on, each exercise's drawn in the shares of a mixed sheet (MixedCounts);
  // a new one made. Choosing a kind ends it.
  void ChooseMixedExercises();
  bool mixed_exercises() const { return mixed_exercises_; }
  // How hard the exercises are from now on (medium until another is chosen); a new one made.
  void ChooseExerciseLevel(ExerciseLevel level);
  ExerciseLevel exercise_level() const { return exercise_level_; }
  // Asks for a worksheet (how many systems, of which kind, its title and its file), writes it as a
  // PDF with its answer key, and says where it went or why it could not. The dialog opens on the
  // last answer; each sheet has a seed of its own, in its footer.
  void MakeWorksheet();

 private:
  std::string CopiedText() const;
  void SaveWorkingPdf(const std::string& text, const CoefficientStore& entries);

  WindowServices& services_;
  DesktopServices& desktop_;
  DocumentServices& documents_;
  SolverWindow& window_;
  // The file last opened or saved, empty before: where the next save starts.
  std::string file_;
  // Whether the window has said that it read a file in the legacy code page.
  bool windows1251_said_ = false;
  std::mt19937 seeds_;
  ExerciseGenerator exercises_;
  ExerciseKind exercise_kind_ = ExerciseKind::kIntegers;
  bool mixed_exercises_ = false;
  ExerciseLevel exercise_level_ = kDefaultExerciseLevel;
  WorksheetChoice worksheet_;
  WorkingMethod working_method_ = WorkingMethod::kCramer;
};

}  // namespace solver
