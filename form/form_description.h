#pragma once

#include <optional>
#include <string>
#include <vector>

#include "form/system_colour.h"

namespace solver::form {

// A window described as data, in the units of its tables: lengths in twips from the top-left
// corner of the container, font sizes in points, colours as system colours.

enum class ControlKind { kFrame, kButton, kLabel, kLine };
enum class TextAlignment { kLeft, kRight, kCentre };

struct FontSpec {
  double points = 8.25;
  bool bold = false;
};

inline constexpr FontSpec kBold9_75{9.75, true};
inline constexpr FontSpec kNormal9_75{9.75, false};
inline constexpr FontSpec kBold12{12, true};
inline constexpr FontSpec kBold13_5{13.5, true};

inline constexpr int kNoTabIndex = -1;

struct ControlDescription {
  ControlKind kind = ControlKind::kLabel;
  std::string name;
  std::string container;  // "Form1" or a frame's name
  std::string caption;
  // The rectangle; for a line its two end points (left, top) and (width, height).
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  TextAlignment alignment = TextAlignment::kLeft;
  FontSpec font;
  std::optional<SystemColour> back_colour;  // frames only; none: the runtime's default
  int tab_index = kNoTabIndex;
};

struct FormDescription {
  std::string name = "Form1";
  std::string caption;
  SystemColour back_colour = SystemColour::kActiveBorder;
  int client_width = 0;
  int client_height = 0;
  // Where the runtime shows the window's note, a label of its own beside the controls below, in
  // room that none of them takes; none: the window shows no note.
  std::optional<ControlDescription> note;
  std::vector<ControlDescription> controls;
};

// One control of each kind, with the properties its table gives.
ControlDescription Frame(std::string name, int left, int top, int width, int height,
                         SystemColour back_colour);
ControlDescription Button(std::string name, std::string container, std::string caption, int left,
                          int top, int width, int height, FontSpec font, int tab_index);
ControlDescription Label(std::string name, std::string container, std::string caption, int left,
                         int top, int width, int height, TextAlignment alignment, FontSpec font);
ControlDescription Line(std::string name, std::string container, int x1, int y1, int x2, int y2);

// The free room to the right of a control inside its container, in twips: up to the nearest
// control beside it on its line (neighbours that overlap by design leave none), or to a margin
// before the container's edge.
int FreeRoomToTheRight(const FormDescription& form, const ControlDescription& control);

}  // namespace solver::form
