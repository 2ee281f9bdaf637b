#pragma once

#include <QColor>
#include <QPalette>

#include "form/system_colour.h"

namespace solver::runtime {

// The colour that stands for a system colour: on Windows the system's own, elsewhere the nearest
// role of the desktop palette, so that the window follows a light or a dark theme.
QColor SystemColourOf(form::SystemColour colour, const QPalette& palette);

// WCAG 2 contrast ratio, from 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The preferred text colour when it reads well enough on the background (4.5:1), else black or
// white, whichever contrasts more (one of them always reaches 4.5:1).
QColor ReadableTextColour(const QColor& background, const QColor& preferred);

}  // namespace solver::runtime
