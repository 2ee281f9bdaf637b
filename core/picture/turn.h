#pragma once

#include <vector>

#include "core/picture/plane_clip.h"

namespace solver::picture {

// How a picture of space is turned: the viewer's direction as an azimuth about the z axis (from
// the x axis towards the y axis) and an elevation above the xy plane, in whole degrees. The
// picture is an orthographic projection along that direction, z upward.
struct Turn {
  int azimuth = -60;
  int elevation = 25;
  friend bool operator==(const Turn&, const Turn&) = default;
};

// A point on the picture: across to the right, up, and how near the viewer (larger is nearer).
struct Projected {
  double right = 0;
  double up = 0;
  double depth = 0;
};

Projected Project(const Turn& turn, double x, double y, double z);

// The turn after the keys' steps: the azimuth any way round, the elevation kept within ±85°, so
// that z stays upward.
Turn Turned(const Turn& turn, int azimuth_steps, int elevation_steps);
inline constexpr int kTurnStep = 10;

// The first turn of the candidates (azimuths every 15° from −60°, at elevations 25°, 35°, 15°)
// from which every normal makes at least kLeastTilt (the sine of the angle) with the plane of the
// picture, so that no plane is seen edge-on; where none does, the one whose nearest plane to
// edge-on is least so.
Turn FirstTurn(const std::vector<Point3>& normals);
inline constexpr double kLeastTilt = 0.25;

}  // namespace solver::picture
