#include "core/runtime/qt_form_runtime.h"
#include "trisolve/trisolve_form.h"

int main(int argc, char** argv) {
  return solver::runtime::StartProgram(argc, argv, trisolve::Form(), trisolve::Layout());
}
