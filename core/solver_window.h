#pragma once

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

 private:
  FormServices& services_;
  WindowLayout layout_;
  CoefficientStore store_;
  CramerSolver solver_;
};

}  // namespace solver
