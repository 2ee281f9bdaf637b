#pragma once

namespace solver::form {

// The windowing system's colours that the windows are drawn in, by their system colour index.
// They follow the user's colour scheme; the runtime maps each to a colour of the desktop.
enum class SystemColour {
  kInactiveTitleBar = 3,    // title bar of an inactive window
  kActiveBorder = 10,       // border of the active window
  kInactiveBorder = 11,     // border of an inactive window
  kGreyedText = 17,         // greyed (disabled) text
  kLight3D = 22,            // light colour of 3-D edges, between the highlight and the face
  kTooltipBackground = 24,  // background of a tooltip
};

}  // namespace solver::form
