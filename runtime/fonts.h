#pragma once

#include <QFont>

#include "form/form_description.h"

namespace solver::runtime {

// The face the windows were drawn for, at the size and weight of the description.
QFont FormFont(const form::FontSpec& spec);

// Where the face is missing, narrow sans-serif faces with Cyrillic letters whose widths come close
// to it stand in, in a fixed order. A start-up step: substitutions are resolved only when text is
// first measured or drawn, so they cost nothing before the window is on screen.
void InstallFontSubstitutions();

}  // namespace solver::runtime
