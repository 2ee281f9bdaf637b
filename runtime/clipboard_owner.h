#pragma once

#include <chrono>

namespace solver::runtime {

// Whether the program that holds the desktop clipboard answers a request within `patience`.
//
// A platform trick, for X11: there Qt asks the clipboard's owner for its formats and then for the
// text, waiting 5 s for each answer (its own fixed time) with the window frozen, and an owner that
// never answers (hung, or stopped) costs three such waits before Qt reports an empty clipboard.
// So the owner is asked here first, once, for its formats (the TARGETS of the X selection
// protocol), on Qt's own connection to the display, with the window's input held back while it
// waits. True where there is no owner, where the program holds the clipboard itself, and on any
// other platform, where Qt's own wait is what there is.
bool ClipboardOwnerAnswers(std::chrono::milliseconds patience);

}  // namespace solver::runtime
