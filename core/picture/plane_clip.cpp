/*
 * Works out in exact fractions where planes meet each other and an axis-aligned box. ClipPlane
 * collects the points where a plane crosses the box's edges and orders them into a polygon;
 * MeetingLine turns two planes into a line, which ClipLine3 then cuts down to the segment inside
 * the box. No state is kept between calls. The values are Rational, so the tests for zero,
 * equality and sign need no tolerance, and the code relies on that to spot duplicates and
 * parallels. Planes are expected to have a non-zero normal.
 */
#include "core/picture/plane_clip.h"

#include <algorithm>

namespace solver::picture {
namespace {

Point3 Cross(const Point3& a, const Point3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Rational Dot(const Point3& a, const Point3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

bool IsZero(const Point3& a) { return a[0].IsZero() && a[1].IsZero() && a[2].IsZero(); }

// The triple product of the rows, which is the determinant expanded along the first one.
Rational Determinant(const std::array<Point3, 3>& rows) {
  return Dot(rows[0], Cross(rows[1], rows[2]));
}

bool Less(const Point3& a, const Point3& b) {
  for (std::size_t k = 0; k < 3; ++k) {
    if (a[k] < b[k]) return true;
    if (b[k] < a[k]) return false;
  }
  return false;
}

// Both return a reference to one of their arguments, so the arguments must outlive the result;
// ClipLine3 passes named locals for that reason.
const Rational& Larger(const Rational& a, const Rational& b) { return a < b ? b : a; }
const Rational& Smaller(const Rational& a, const Rational& b) { return a < b ? a : b; }

}  // namespace

std::vector<Point3> ClipPlane(const Plane& plane, const Box& box) {
  // Where the plane crosses each of the box's twelve edges: along axis `a`, the other two axes at
  // one of their bounds each.
  std::vector<Point3> corners;
  const auto add = [&corners](const Point3& point) {
    // A plane through a corner of the box meets three edges there and yields the same point three
    // times. Repeats would upset both the count below and the centre: x + y + z = 0 on the box
    // 0..1 finds (0, 0, 0) thrice, which must count as one touched corner.
    if (std::find(corners.begin(), corners.end(), point) == corners.end()) {
      corners.push_back(point);
    }
  };
  for (std::size_t a = 0; a < 3; ++a) {
    const std::size_t b = (a + 1) % 3;
    const std::size_t c = (a + 2) % 3;
    for (const Rational& at_b : {box[b].low, box[b].high}) {
      for (const Rational& at_c : {box[c].low, box[c].high}) {
        // What normal[a] · point[a] has to equal on this edge. For x + y + z = 2 at y = 1, z = 0
        // it is 1, so the crossing is at x = 1.
        const Rational rest = plane.d - plane.normal[b] * at_b - plane.normal[c] * at_c;
        Point3 point;
        point[b] = at_b;
        point[c] = at_c;
        if (plane.normal[a].IsZero()) {
          // The edge lies in the plane, or off it.
          if (!rest.IsZero()) continue;
          point[a] = box[a].low;
          add(point);
          point[a] = box[a].high;
          add(point);
        } else {
          point[a] = rest / plane.normal[a];
          if (box[a].Holds(point[a])) add(point);
        }
      }
    }
  }
  // One point is a touched corner and two are a touched edge, neither of which has an area.
  // Returning here also keeps the count divided by below from being zero.
  if (corners.size() < 3) return {};

  // In order of angle about their centre, seen along the normal's largest component, compared
  // exactly: first by half-plane, then by the sign of the cross product.
  std::size_t along = 0;
  for (std::size_t k = 1; k < 3; ++k) {
    if (plane.normal[k].Abs() > plane.normal[along].Abs()) along = k;
  }
  // Dropping the axis of the largest component projects the polygon onto u and v. That component
  // is not zero, so the projection keeps its area and the corners stay distinct.
  const std::size_t u = (along + 1) % 3;
  const std::size_t v = (along + 2) % 3;
  Rational centre_u;
  Rational centre_v;
  // The mean of the corners lies strictly inside the convex polygon, so no corner coincides with
  // it and each has a definite angle.
  for (const Point3& corner : corners) {
    centre_u += corner[u];
    centre_v += corner[v];
  }
  const Rational count(static_cast<long>(corners.size()));
  centre_u = centre_u / count;
  centre_v = centre_v / count;
  // 0 for angles from 0° up to but not including 180°, 1 for the rest. The cross product's sign
  // alone cannot order a full circle, since it is only consistent within less than half a turn.
  const auto half = [&](const Point3& p) {
    const Rational du = p[u] - centre_u;
    const Rational dv = p[v] - centre_v;
    return dv.Sign() > 0 || (dv.IsZero() && du.Sign() > 0) ? 0 : 1;
  };
  const auto before = [&](const Point3& p, const Point3& q) {
    const int hp = half(p);
    const int hq = half(q);
    if (hp != hq) return hp < hq;
    const Rational cross =
        (p[u] - centre_u) * (q[v] - centre_v) - (p[v] - centre_v) * (q[u] - centre_u);
    // Positive when q is further anticlockwise than p in the (u, v) plane.
    return cross.Sign() > 0;
  };
  std::sort(corners.begin(), corners.end(), before);
  // Rotating keeps the cyclic order and makes the first corner depend on the coordinates alone,
  // not on where the angles start.
  const auto least = std::min_element(corners.begin(), corners.end(), Less);
  std::rotate(corners.begin(), least, corners.end());
  return corners;
}

std::optional<Line3> MeetingLine(const Plane& first, const Plane& second) {
  const Point3 direction = Cross(first.normal, second.normal);
  if (IsZero(direction)) return std::nullopt;
  // The point on both planes and on the plane through the origin across the line, by Cramer's
  // rule.
  const std::array<Point3, 3> rows = {first.normal, second.normal, direction};
  // Equal to direction · direction, so it is positive once the parallel case has returned. For x =
  // 1 and y = 2 the direction is (0, 0, 1), d is 1 and the point comes out as (1, 2, 0).
  const Rational d = Determinant(rows);
  const Point3 constants = {first.d, second.d, Rational()};
  Point3 point;
  for (std::size_t column = 0; column < 3; ++column) {
    std::array<Point3, 3> replaced = rows;
    for (std::size_t row = 0; row < 3; ++row) replaced[row][column] = constants[row];
    point[column] = Determinant(replaced) / d;
  }
  return Line3{point, direction};
}

// Narrows an interval of the line's parameter axis by axis to where the point is within all the
// ranges. The direction needs a non-zero component, as MeetingLine's has: that is what gives low
// and high their values before they are compared.
std::optional<Segment3> ClipLine3(const Line3& line, const Box& box) {
  std::optional<Rational> low;
  std::optional<Rational> high;
  for (std::size_t k = 0; k < 3; ++k) {
    // The line keeps this coordinate throughout, so it is either always within the range or never,
    // and there is nothing to divide by.
    if (line.direction[k].IsZero()) {
      if (!box[k].Holds(line.point[k])) return std::nullopt;
      continue;
    }
    const Rational at_low = (box[k].low - line.point[k]) / line.direction[k];
    const Rational at_high = (box[k].high - line.point[k]) / line.direction[k];
    // A negative direction reaches the high bound first. From 0 with direction -1 in the range
    // -1..1, at_low is 1 and at_high is -1, so the line enters at -1 and leaves at 1.
    const Rational& enter = Smaller(at_low, at_high);
    const Rational& leave = Larger(at_low, at_high);
    low = low ? Larger(*low, enter) : enter;
    high = high ? Smaller(*high, leave) : leave;
  }
  // Equal ends mean a single touched point, and low above high means the line misses the box.
  if (!(*low < *high)) return std::nullopt;
  const auto at = [&line](const Rational& t) {
    return Point3{line.point[0] + t * line.direction[0], line.point[1] + t * line.direction[1],
                  line.point[2] + t * line.direction[2]};
  };
  return Segment3{at(*low), at(*high)};
}

Point3 NearestToOrigin(const Plane& plane) {
  // For 2x = 4 the scale is 4 / 4 = 1 and the point is (2, 0, 0). A zero normal would divide by
  // zero.
  const Rational scale = plane.d / Dot(plane.normal, plane.normal);
  return {plane.normal[0] * scale, plane.normal[1] * scale, plane.normal[2] * scale};
}

bool Parallel(const Plane& first, const Plane& second) {
  return IsZero(Cross(first.normal, second.normal));
}

bool SamePlane(const Plane& first, const Plane& second) {
  if (!Parallel(first, second)) return false;
  // Parallel normals: first = k · second for the k of any non-zero component.
  for (std::size_t k = 0; k < 3; ++k) {
    if (!second.normal[k].IsZero()) {
      // For 2x + 2y = 4 against x + y = 2 the ratio is 2 and 2 · 2 = 4, so they are one plane;
      // with 5 in place of 4 they are only parallel.
      return first.d == first.normal[k] / second.normal[k] * second.d;
    }
  }
  return false;
}

}  // namespace solver::picture
