#pragma once

#include <QColor>
#include <QPalette>

#include "form/system_colour.h"

namespace solver::runtime {

// The colour that stands for a system colour: on Windows the system's own, elsewhere the nearest
// role of the desktop palette, so that the window follows a light or a dark theme.
QColor SystemColourOf(form::SystemColour colour, const QPalette& palette);

// The contrast at which text reads well (WCAG 2, level AA).
inline constexpr double kReadableContrast = 4.5;

// WCAG 2 contrast ratio, from 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// A palette whose text is lighter than its windows: a dark theme.
bool IsDarkPalette(const QPalette& palette);

// The colour a system colour paints in the window. On a light palette the desktop's own colour
// (SystemColourOf). On a dark one a desktop colour on which the palette's text reads at 4.5:1 is
// kept; any other takes its dark counterpart, of the same hue, less saturated, and as light as lets
// that text read on it. Themes often leave a colour light (a pale-yellow tooltip) or saturated (the
// highlight) in a dark scheme.
QColor BackgroundOf(form::SystemColour colour, const QPalette& palette);

// The preferred text colour when it reads well enough on the background (4.5:1), else black or
// white, whichever contrasts more (one of them always reaches 4.5:1).
QColor ReadableTextColour(const QColor& background, const QColor& preferred);

}  // namespace solver::runtime
