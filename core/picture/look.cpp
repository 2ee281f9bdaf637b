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
  if (picture.lines) {
    // The plane: zoom about the middle, pan by a tenth.
    switch (key) {
      case LookKey::kZoomIn:
        moved.view = ZoomedIn(look.view);
        break;
      case LookKey::kZoomOut:
        moved.view = ZoomedOut(look.view);
        break;
      case LookKey::kLeft:
        moved.view = Panned(look.view, -1, 0);
        break;
      case LookKey::kRight:
        moved.view = Panned(look.view, 1, 0);
        break;
      case LookKey::kUp:
        moved.view = Panned(look.view, 0, 1);
        break;
      case LookKey::kDown:
        moved.view = Panned(look.view, 0, -1);
        break;
      case LookKey::kFirst:
        break;
    }
    return moved;
  }
  // The box: zoom by steps, turn by the arrows.
  switch (key) {
    case LookKey::kZoomIn:
      moved.zoom = std::min(look.zoom + 1, kMostZoom);
      break;
    case LookKey::kZoomOut:
      moved.zoom = std::max(look.zoom - 1, -kMostZoom);
      break;
    case LookKey::kLeft:
      moved.turn = Turned(look.turn, -1, 0);
      break;
    case LookKey::kRight:
      moved.turn = Turned(look.turn, 1, 0);
      break;
    case LookKey::kUp:
      moved.turn = Turned(look.turn, 0, 1);
      break;
    case LookKey::kDown:
      moved.turn = Turned(look.turn, 0, -1);
      break;
    case LookKey::kFirst:
      break;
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
