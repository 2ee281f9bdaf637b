#pragma once

#include "core/window/window_layout.h"
#include "form/form_description.h"

namespace trisolve {

// The window of three equations in x, y, z, and the controls that play its roles.
const solver::form::FormDescription& Form();
const solver::WindowLayout& Layout();

}  // namespace trisolve
