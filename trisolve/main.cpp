#include "app/solver_program.h"
#include "trisolve/trisolve_form.h"

int main(int argc, char** argv) {
  return solver::RunSolverProgram(argc, argv, trisolve::Form(), trisolve::Layout());
}
