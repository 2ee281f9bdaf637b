#pragma once

#include <string>
#include <vector>

namespace solver::runtime {

// A window described as data, in the units of its tables: lengths in twips from the top-left
// corner of the container, font sizes in points, colours as system colour indexes.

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

inline constexpr int kNoColour = -1;
inline constexpr int kNoTabIndex = -1;

struct ControlDescription {
  ControlKind kind = ControlKind::kLabel;
  std::string name;
  std::string container;  // "Form1" or a frame's name
  std::string caption;
  // The rectangle; for a line its two end points (left, top) and (right, bottom).
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  TextAlignment alignment = TextAlignment::kLeft;
  FontSpec font;
  int back_colour = kNoColour;
  int tab_index = kNoTabIndex;
};

struct FormDescription {
  std::string name = "Form1";
  std::string caption;
  int back_colour = kNoColour;
  int client_width = 0;
  int client_height = 0;
  std::vector<ControlDescription> controls;
};

inline ControlDescription Frame(std::string name, int left, int top, int width, int height,
                                int back_colour) {
  return {ControlKind::kFrame, std::move(name), "Form1", "", left, top, width, height,
          TextAlignment::kLeft, {}, back_colour, kNoTabIndex};
}

inline ControlDescription Button(std::string name, std::string container, std::string caption,
                                 int left, int top, int width, int height, FontSpec font,
                                 int tab_index) {
  return {ControlKind::kButton, std::move(name), std::move(container), std::move(caption), left,
          top, width, height, TextAlignment::kCentre, font, kNoColour, tab_index};
}

inline ControlDescription Label(std::string name, std::string container, std::string caption,
                                int left, int top, int width, int height, TextAlignment alignment,
                                FontSpec font) {
  return {ControlKind::kLabel, std::move(name), std::move(container), std::move(caption), left, top,
          width, height, alignment, font, kNoColour, kNoTabIndex};
}

inline ControlDescription Line(std::string name, std::string container, int x1, int y1, int x2,
                               int y2) {
  return {ControlKind::kLine, std::move(name), std::move(container), "", x1, y1, x2, y2,
          TextAlignment::kLeft, {}, kNoColour, kNoTabIndex};
}

}  // namespace solver::runtime
