#include "app/solver_program.h"
#include "bisolve/bisolve_form.h"

int main(int argc, char** argv) {
  return solver::RunSolverProgram(argc, argv, bisolve::Form(), bisolve::Layout());
}
