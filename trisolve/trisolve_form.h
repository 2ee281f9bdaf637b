#pragma once

#include "core/runtime/form_description.h"
#include "core/window_layout.h"

namespace trisolve {

// The window of three equations in x, y, z, and the controls that play its roles.
const solver::runtime::FormDescription& Form();
const solver::WindowLayout& Layout();

}  // namespace trisolve
