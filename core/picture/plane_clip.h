#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/exact/rational.h"
#include "core/picture/view.h"

namespace solver::picture {

using Point3 = std::array<Rational, 3>;  // x, y, z

// The plane normal · (x, y, z) = d, its normal not zero.
struct Plane {
  Point3 normal;
  Rational d;
};

// The part of space a picture of three planes shows: a range of x, of y and of z.
using Box = std::array<Range, 3>;

struct Segment3 {
  Point3 from;
  Point3 to;
  friend bool operator==(const Segment3&, const Segment3&) = default;
};

// The plane's section of the box: its corners in order around it, beginning at the least by
// (x, y, z); none where the plane misses the box or touches only a corner or an edge.
std::vector<Point3> ClipPlane(const Plane& plane, const Box& box);

// The line where two planes meet: its point nearest the origin, and its direction (the cross
// product of the normals, in that order); none where the planes are parallel or one.
struct Line3 {
  Point3 point;
  Point3 direction;
};
std::optional<Line3> MeetingLine(const Plane& first, const Plane& second);

// The line's part inside the box, from its end of lower parameter along its direction; none where
// it misses the box or only touches it.
std::optional<Segment3> ClipLine3(const Line3& line, const Box& box);

// The plane's point nearest the origin: d · normal / |normal|².
Point3 NearestToOrigin(const Plane& plane);

// Whether the normals are parallel, and whether the planes are one.
bool Parallel(const Plane& first, const Plane& second);
bool SamePlane(const Plane& first, const Plane& second);

}  // namespace solver::picture
