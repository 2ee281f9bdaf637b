#pragma once

#include <string>

namespace solver::runtime {

// What a program's command line hands on to Qt: where to show the window. Qt's other options
// (-reverse, -qwindowtitle, -stylesheet, ...) would change what the window shows, and never reach
// it.
struct DisplayOptions {
  std::string platform;  // -platform NAME, empty for Qt's default
  std::string display;   // -display NAME (X11), empty for $DISPLAY
};

// What the program says, in one line on standard error, when its window cannot open: `no_display`
// where there is no display to open it on, else `cannot_start`, a pattern whose {reason} is filled
// with Qt's own words (by Format, core/text/wording.h).
struct StartFailureTexts {
  std::string no_display;
  std::string cannot_start;
};

}  // namespace solver::runtime
