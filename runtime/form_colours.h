#pragma once

#include "form/form_description.h"
#include "runtime/form_builder.h"

namespace solver::runtime {

// Paints the window and its frames in the desktop colours that stand for their system colours,
// each with a text colour that reads well on it; labels and lines are transparent and take the
// text colour of their container. Called at start and whenever the desktop's palette changes.
void ColourForm(const form::FormDescription& form, const BuiltForm& built);

}  // namespace solver::runtime
