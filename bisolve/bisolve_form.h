#pragma once

#include "core/runtime/form_description.h"
#include "core/window_layout.h"

namespace bisolve {

// The window of two equations in x, y, and the controls that play its roles.
const solver::runtime::FormDescription& Form();
const solver::WindowLayout& Layout();

}  // namespace bisolve
