#include "core/picture/look.h"

#include <algorithm>

namespace solver::picture {

Look FirstLook(const SystemPicture& picture) {
  Look look;
  if (picture.lines) look.view = picture.lines->first_view;
  if (picture.planes) look.turn = picture.planes->first_turn;
  return look;
}

Look Moved(const SystemPicture& picture, const Look& look, LookKey key) {
  if (key == LookKey::kFirst) return FirstLook(picture);
  Look moved = look;
  const bool plane = picture.lines.has_value();
  switch (key) {
    case LookKey::kZoomIn:
      if (plane) moved.view = ZoomedIn(look.view);
      moved.zoom = std::min(look.zoom + 1, kMostZoom);
      break;
    case LookKey::kZoomOut:
      if (plane) moved.view = ZoomedOut(look.view);
      moved.zoom = std::max(look.zoom - 1, -kMostZoom);
      break;
    case LookKey::kLeft:
      if (plane) moved.view = Panned(look.view, -1, 0);
      moved.turn = Turned(look.turn, -1, 0);
      break;
    case LookKey::kRight:
      if (plane) moved.view = Panned(look.view, 1, 0);
      moved.turn = Turned(look.turn, 1, 0);
      break;
    case LookKey::kUp:
      if (plane) moved.view = Panned(look.view, 0, 1);
      moved.turn = Turned(look.turn, 0, 1);
      break;
    case LookKey::kDown:
      if (plane) moved.view = Panned(look.view, 0, -1);
      moved.turn = Turned(look.turn, 0, -1);
      break;
    case LookKey::kFirst:
      break;
  }
  if (plane) {
    moved.turn = look.turn;
    moved.zoom = look.zoom;
  }
  return moved;
}

Look Dragged(const SystemPicture& picture, const Look& look, int dx, int dy, int width,
             int height) {
  Look dragged = look;
  if (picture.lines) {
    if (width <= 0 || height <= 0) return look;
    const View fitted = FittedTo(look.view, width, height);
    // The plane follows the pointer: a drag to the right brings lower x into view.
    const Rational shift_x = fitted.x.Span() * Rational(dx) / Rational(width);
    const Rational shift_y = fitted.y.Span() * Rational(dy) / Rational(height);
    dragged.view = {{look.view.x.low - shift_x, look.view.x.high - shift_x},
                    {look.view.y.low + shift_y, look.view.y.high + shift_y}};
    return dragged;
  }
  const int azimuth = look.turn.azimuth - dx / kPixelsPerDegree;
  const int elevation = std::clamp(look.turn.elevation + dy / kPixelsPerDegree, -85, 85);
  dragged.turn = Turned({azimuth, elevation}, 0, 0);
  return dragged;
}

}  // namespace solver::picture
