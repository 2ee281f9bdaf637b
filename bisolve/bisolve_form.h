#pragma once

#include "core/window/window_layout.h"
#include "form/form_description.h"

namespace bisolve {

// The window of two equations in x, y, and the controls that play its roles.
const solver::form::FormDescription& Form();
const solver::WindowLayout& Layout();

}  // namespace bisolve
