#include "core/runtime/qt_form_runtime.h"
#include "bisolve/bisolve_form.h"

int main(int argc, char** argv) {
  return solver::runtime::StartProgram(argc, argv, bisolve::Form(), bisolve::Layout());
}
