#pragma once

#include <string>

#include "app/picture_binding.h"
#include "core/window/solver_window.h"
#include "core/window/window_actions.h"
#include "core/window/window_layout.h"
#include "form/form_description.h"
#include "runtime/form_runtime.h"

namespace solver {

// A solver program's window: the form built by the runtime, the SolverWindow behind it, each of
// the four buttons bound to its operation, and the further actions (WindowActions) on the
// window's context menu, on their keys and on a click on a coefficient. Both programs are one of
// these.
class SolverProgram {
 public:
  SolverProgram(const form::FormDescription& form, const WindowLayout& layout);

  runtime::FormRuntime& runtime() { return runtime_; }
  const SolverWindow& solver_window() const { return solver_window_; }

  // Opens the file's system as the menu's Open does, once the event loop runs (the file named on
  // the command line).
  void OpenFileOnceShown(std::string path);

 private:
  void BindFurtherActions(const WindowLayout& layout);
  runtime::MenuItem ExactItem();
  // Undo and redo, captioned with the change each would make.
  runtime::MenuItem HistoryItem(bool undo);
  runtime::MenuItem ExerciseKindMenu();

  runtime::FormRuntime runtime_;
  SolverWindow solver_window_;
  WindowActions actions_;
  PictureBinding picture_;
};

// The whole program: the application, the window, the event loop; gives the exit code.
int RunSolverProgram(int argc, char** argv, const form::FormDescription& form,
                     const WindowLayout& layout);

}  // namespace solver
