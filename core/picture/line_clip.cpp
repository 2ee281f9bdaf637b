#include "core/picture/line_clip.h"

namespace solver::picture {
namespace {

const Rational& Larger(const Rational& a, const Rational& b) { return a < b ? b : a; }
const Rational& Smaller(const Rational& a, const Rational& b) { return a < b ? a : b; }

}  // namespace

std::optional<Segment2> ClipLine(const Line2& line, const View& view) {
  if (line.b.IsZero()) {
    // Upright: x = c / a, along the whole height of the view where that x is in it.
    const Rational x = line.c / line.a;
    if (!view.x.Holds(x)) return std::nullopt;
    return Segment2{{x, view.y.low}, {x, view.y.high}};
  }
  // y = (c − a·x) / b; the x at which it crosses each of the view's bounds of y, where it is not
  // level, narrows the view's range of x.
  Rational low = view.x.low;
  Rational high = view.x.high;
  if (line.a.IsZero()) {
    if (!view.y.Holds(line.c / line.b)) return std::nullopt;
  } else {
    const Rational at_low = (line.c - line.b * view.y.low) / line.a;
    const Rational at_high = (line.c - line.b * view.y.high) / line.a;
    low = Larger(low, Smaller(at_low, at_high));
    high = Smaller(high, Larger(at_low, at_high));
    if (!(low < high)) return std::nullopt;
  }
  const auto y_at = [&](const Rational& x) { return (line.c - line.a * x) / line.b; };
  return Segment2{{low, y_at(low)}, {high, y_at(high)}};
}

Point2 NearestToOrigin(const Line2& line) {
  const Rational scale = line.c / (line.a * line.a + line.b * line.b);
  return {line.a * scale, line.b * scale};
}

}  // namespace solver::picture
