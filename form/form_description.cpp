#include "form/form_description.h"

#include <algorithm>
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

namespace {

// What a control covers in its container; a line's rectangle is spanned by its two end points.
struct Span {
  int left, top, right, bottom;
};

Span SpanOf(const ControlDescription& control) {
  if (control.kind == ControlKind::kLine) {
    return {std::min(control.left, control.width), std::min(control.top, control.height),
            std::max(control.left, control.width), std::max(control.top, control.height)};
  }
  return {control.left, control.top, control.left + control.width, control.top + control.height};
}

// Controls are laid out on the 15-twip grid of a pixel; neighbours on a line overlap by one.
constexpr int kOverlap = 15;
constexpr int kEdgeMargin = 120;

}  // namespace

int FreeRoomToTheRight(const FormDescription& form, const ControlDescription& control) {
  const Span own = SpanOf(control);
  int container_width = form.client_width;
  for (const ControlDescription& other : form.controls) {
    if (other.name == control.container) container_width = other.width;
  }
  int right = container_width - kEdgeMargin;
  for (const ControlDescription& other : form.controls) {
    if (&other == &control || other.container != control.container) continue;
    const Span span = SpanOf(other);
    const bool same_line = span.top < own.bottom && own.top < span.bottom;
    if (same_line && span.right > own.right && span.left >= own.left) {
      right = std::min(right, span.left + kOverlap);
    }
  }
  return std::max(0, right - own.right);
}

}  // namespace solver::form
