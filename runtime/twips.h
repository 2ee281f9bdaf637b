#pragma once

#include <cmath>

namespace solver::runtime {

// Layout is in logical pixels at 96 dots per inch: 15 twips to a pixel. Qt's device-pixel-ratio
// scaling maps logical pixels onto a HiDPI screen, so geometry and text scale together.
inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
// The same for a window drawn `scale` times its designed size (below 1 where it would not fit
// the screen); at scale 1 exactly as above, every length being a multiple of 15 twips.
inline int TwipsToPixels(int twips, double scale) {
  return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

// Font sizes in points become pixel sizes at the same 96 dots per inch (9.75 pt is 13 px).
inline int PointsToPixels(double points) {
  return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

}  // namespace solver::runtime
