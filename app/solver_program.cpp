#include "app/solver_program.h"

#include "runtime/application.h"

namespace solver {

SolverProgram::SolverProgram(const form::FormDescription& form, const WindowLayout& layout)
    : runtime_(form), solver_window_(runtime_.services(), layout) {
  runtime_.OnClick(layout.enter_button, [this] { solver_window_.EnterCoefficients(); });
  runtime_.OnClick(layout.solve_button, [this] { solver_window_.SolveSystem(); });
  runtime_.OnClick(layout.clear_button, [this] { solver_window_.ClearDisplay(); });
  runtime_.OnClick(layout.close_button, [this] { solver_window_.CloseWindow(); });
}

int RunSolverProgram(int argc, char** argv, const form::FormDescription& form,
                     const WindowLayout& layout) {
  runtime::Application application(argc, argv);
  SolverProgram program(form, layout);
  program.runtime().Show();
  return application.Exec();
}

}  // namespace solver
