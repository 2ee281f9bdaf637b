#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "bisolve/bisolve_form.h"
#include "core/window/window_layout.h"
#include "form/form_description.h"
#include "trisolve/trisolve_form.h"

// The two programs' windows, for tests that run over both.
struct ProgramForm {
  const char* name;
  const solver::form::FormDescription& form;
  const solver::WindowLayout& layout;
};

inline void PrintTo(const ProgramForm& program, std::ostream* out) { *out << program.name; }

inline std::vector<ProgramForm> ProgramForms() {
  return {{"trisolve", trisolve::Form(), trisolve::Layout()},
          {"bisolve", bisolve::Form(), bisolve::Layout()}};
}
