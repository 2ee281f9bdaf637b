#pragma once

#include "core/picture/system_picture.h"
#include "core/picture/turn.h"
#include "core/picture/view.h"

namespace solver::picture {

// How a picture is seen at the moment: the part of the plane in view (two lines), or the turn
// and the zoom of the box (three planes; each zoom step doubles its size on screen).
struct Look {
  View view;
  Turn turn;
  int zoom = 0;
  friend bool operator==(const Look&, const Look&) = default;
};

// What the keys of a picture do: zoom in and out (+ and −), the arrows (a pan of the plane, a turn
// of the box), and back to the first look (0 or Home).
enum class LookKey { kZoomIn, kZoomOut, kLeft, kRight, kUp, kDown, kFirst };

Look FirstLook(const SystemPicture& picture);
Look Moved(const SystemPicture& picture, const Look& look, LookKey key);

// A drag of (dx, dy) pixels, y downward, on a surface of width × height: the plane moves with
// the pointer, the box turns a degree for every kPixelsPerDegree.
Look Dragged(const SystemPicture& picture, const Look& look, int dx, int dy, int width, int height);
inline constexpr int kPixelsPerDegree = 2;
// The zoom of the box stays within ±kMostZoom steps.
inline constexpr int kMostZoom = 6;

}  // namespace solver::picture
