#pragma once

#include "core/solver_window.h"
#include "core/window_layout.h"
#include "form/form_description.h"
#include "runtime/form_runtime.h"

namespace solver {

// A solver program's window: the form built by the runtime, the SolverWindow behind it, and each
// of the four buttons bound to its operation. Both programs are one of these.
class SolverProgram {
 public:
  SolverProgram(const form::FormDescription& form, const WindowLayout& layout);

  runtime::FormRuntime& runtime() { return runtime_; }
  const SolverWindow& solver_window() const { return solver_window_; }

 private:
  runtime::FormRuntime runtime_;
  SolverWindow solver_window_;
};

// The whole program: the application, the window, the event loop; gives the exit code.
int RunSolverProgram(int argc, char** argv, const form::FormDescription& form,
                     const WindowLayout& layout);

}  // namespace solver
