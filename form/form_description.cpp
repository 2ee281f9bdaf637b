#include "form/form_description.h"

#include <utility>

namespace solver::form {
namespace {

// What every control has: its kind, name, container, caption and rectangle.
ControlDescription Control(ControlKind kind, std::string name, std::string container,
                           std::string caption, int left, int top, int width, int height) {
  return {
      kind,  std::move(name), std::move(container), std::move(caption), left,         top,
      width, height,          TextAlignment::kLeft, FontSpec{},         std::nullopt, kNoTabIndex};
}

}  // namespace

ControlDescription Frame(std::string name, int left, int top, int width, int height,
                         SystemColour back_colour) {
  ControlDescription frame =
      Control(ControlKind::kFrame, std::move(name), "Form1", "", left, top, width, height);
  frame.back_colour = back_colour;
  return frame;
}

ControlDescription Button(std::string name, std::string container, std::string caption, int left,
                          int top, int width, int height, FontSpec font, int tab_index) {
  ControlDescription button = Control(ControlKind::kButton, std::move(name), std::move(container),
                                      std::move(caption), left, top, width, height);
  button.alignment = TextAlignment::kCentre;
  button.font = font;
  button.tab_index = tab_index;
  return button;
}

ControlDescription Label(std::string name, std::string container, std::string caption, int left,
                         int top, int width, int height, TextAlignment alignment, FontSpec font) {
  ControlDescription label = Control(ControlKind::kLabel, std::move(name), std::move(container),
                                     std::move(caption), left, top, width, height);
  label.alignment = alignment;
  label.font = font;
  return label;
}

ControlDescription Line(std::string name, std::string container, int x1, int y1, int x2, int y2) {
  return Control(ControlKind::kLine, std::move(name), std::move(container), "", x1, y1, x2, y2);
}

}  // namespace solver::form
