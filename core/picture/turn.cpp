/*
 * Handles the direction from which a picture of space is viewed: projecting points, stepping the
 * angles and choosing a first view. FirstTurn runs its candidates through Turned to normalise the
 * azimuth and scores them with Tilt, whose view vector is the same one that Project measures depth
 * along.
 */
#include "core/picture/turn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solver::picture {
namespace {

double Radians(int degrees) { return degrees * std::numbers::pi / 180.0; }

// How far from edge-on a plane of this normal is seen along the turn: |n · v| / |n|.
double Tilt(const Turn& turn, const Point3& normal) {
  const double a = Radians(turn.azimuth);
  const double e = Radians(turn.elevation);
  const double view[3] = {std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)};
  // Divided exactly by its largest component first, so that huge or tiny coefficients neither
  // overflow nor vanish.
  Rational largest;
  for (const Rational& component : normal) {
    if (component.Abs() > largest) largest = component.Abs();
  }
  double dot = 0;
  double length = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    // The ratio lies within -1..1 and is ±1 for the largest component, so length is between 1 and
    // 3. The normal must not be zero.
    const double n = (normal[k] / largest).NearestDouble();
    dot += n * view[k];
    length += n * n;
  }
  return std::abs(dot) / std::sqrt(length);
}

}  // namespace

Projected Project(const Turn& turn, double x, double y, double z) {
  const double a = Radians(turn.azimuth);
  const double e = Radians(turn.elevation);
  const double ca = std::cos(a);
  const double sa = std::sin(a);
  const double ce = std::cos(e);
  const double se = std::sin(e);
  // The three rows are perpendicular unit vectors, so lengths are not distorted. At azimuth 0 and
  // elevation 0 the viewer is on the x axis: right is y, up is z and depth is x.
  return {-sa * x + ca * y, -se * ca * x - se * sa * y + ce * z,
          ce * ca * x + ce * sa * y + se * z};
}

Turn Turned(const Turn& turn, int azimuth_steps, int elevation_steps) {
  int azimuth = (turn.azimuth + azimuth_steps * kTurnStep) % 360;
  // The remainder keeps its sign, so one correction either way brings it into -180 < azimuth <=
  // 180: 170 plus two steps is 190, which becomes -170.
  if (azimuth > 180) azimuth -= 360;
  if (azimuth <= -180) azimuth += 360;
  const int elevation = std::clamp(turn.elevation + elevation_steps * kTurnStep, -85, 85);
  return {azimuth, elevation};
}

Turn FirstTurn(const std::vector<Point3>& normals) {
  Turn best;
  double best_tilt = -1;
  for (int elevation : {25, 35, 15}) {
    for (int k = 0; k < 24; ++k) {
      const Turn turn = Turned({-60 + 15 * k, elevation}, 0, 0);
      // 1 is the largest possible tilt, so with no normals the first candidate is returned.
      double tilt = 1;
      for (const Point3& normal : normals) tilt = std::min(tilt, Tilt(turn, normal));
      if (tilt >= kLeastTilt) return turn;
      // Strictly greater, so the earlier candidate wins a tie.
      if (tilt > best_tilt) {
        best = turn;
        best_tilt = tilt;
      }
    }
  }
  return best;
}

}  // namespace solver::picture
