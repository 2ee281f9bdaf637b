#pragma once

#include <optional>

#include "core/exact/rational.h"
#include "core/picture/view.h"

namespace solver::picture {

struct Point2 {
  Rational x;
  Rational y;
  friend bool operator==(const Point2&, const Point2&) = default;
};

// The line a·x + b·y = c, a and b not both zero.
struct Line2 {
  Rational a;
  Rational b;
  Rational c;
};

// What of a line a view shows: from its end of lower x (of lower y for an upright line) to the
// other.
struct Segment2 {
  Point2 from;
  Point2 to;
  friend bool operator==(const Segment2&, const Segment2&) = default;
};

// The line's part inside the view, bounds included; none where it misses the view or only
// touches a corner.
std::optional<Segment2> ClipLine(const Line2& line, const View& view);

// The point of the line nearest the origin: c·(a, b) / (a² + b²).
Point2 NearestToOrigin(const Line2& line);

}  // namespace solver::picture
