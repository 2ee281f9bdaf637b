#include "core/picture/view_choice.h"

namespace solver::picture {
namespace {

const Rational& Larger(const Rational& a, const Rational& b) { return a < b ? b : a; }
const Rational& Smaller(const Rational& a, const Rational& b) { return a < b ? a : b; }

// What the view around the origin shows when nothing else says how far to look.
constexpr long kOpeningHalfSpan = 5;

}  // namespace

std::vector<Range> FirstRanges(const std::vector<std::vector<Rational>>& points, int dimensions) {
  const auto axes = static_cast<std::size_t>(dimensions);
  std::vector<std::vector<Rational>> shown = points;
  Rational size;
  for (const std::vector<Rational>& point : points) {
    for (const Rational& coordinate : point) size = Larger(size, coordinate.Abs());
  }
  if (!(size > Rational(kOriginReach))) shown.emplace_back(axes, Rational());

  std::vector<Range> ranges(axes);
  for (std::size_t axis = 0; axis < axes; ++axis) {
    ranges[axis] = {shown.front()[axis], shown.front()[axis]};
    for (const std::vector<Rational>& point : shown) {
      ranges[axis].low = Smaller(ranges[axis].low, point[axis]);
      ranges[axis].high = Larger(ranges[axis].high, point[axis]);
    }
  }
  Rational extent;
  for (const Range& range : ranges) extent = Larger(extent, range.Span());
  // A quarter of the extent each side: the span is one and a half times the extent. One point
  // alone is the origin, or one far enough out to stand alone, shown with a tenth of its size
  // as its extent.
  Rational span = extent * Rational(3) / Rational(2);
  if (extent.IsZero()) {
    span = size.IsZero() ? Rational(2 * kOpeningHalfSpan) : size * Rational(3) / Rational(20);
  }
  const Rational step = RoundStep(span, kMostTicks);
  for (Range& range : ranges) {
    const Rational half = span / Rational(2);
    const Rational middle = range.Middle();
    range = RoundedOut({middle - half, middle + half}, step);
  }
  return ranges;
}

}  // namespace solver::picture
