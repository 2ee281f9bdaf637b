#pragma once

#include <string>
#include <vector>

#include "core/exact/rational.h"

namespace solver::picture {

// A closed interval of one axis, low < high. Every bound of a view is exact, so that zooming and
// panning, which halve, double and shift it, lose nothing, however far they go.
struct Range {
  Rational low;
  Rational high;

  Rational Span() const { return high - low; }
  Rational Middle() const { return (low + high) / Rational(2); }
  bool Holds(const Rational& value) const { return !(value < low) && !(value > high); }
  friend bool operator==(const Range&, const Range&) = default;
};

// The part of the coordinate plane a picture of two lines shows.
struct View {
  Range x;
  Range y;
  friend bool operator==(const View&, const View&) = default;
};

// The smallest of 1, 2, 5 × 10^k whose steps cut `span` (> 0) into at most `most` parts.
Rational RoundStep(const Rational& span, int most);

// The multiples of `step` within the range, from low to high.
std::vector<Rational> Ticks(const Range& range, const Rational& step);

// The range widened to multiples of `step` (each bound to the next one outward, or kept where it
// is one).
Range RoundedOut(const Range& range, const Rational& step);

// The range around the same middle, its span times `factor`.
Range Scaled(const Range& range, const Rational& factor);

// The view widened about its middle, along one axis, until one unit of x and one of y take the
// same length on a surface of width × height (pixels), so that angles show true.
View FittedTo(const View& view, int width, int height);

// How a view changes under the keys: zoom in halves both spans about the middle, zoom out doubles
// them; a pan shifts it by a tenth of its span, `dx` and `dy` steps of it (y grows upward).
View ZoomedIn(const View& view);
View ZoomedOut(const View& view);
View Panned(const View& view, int dx, int dy);

// How many parts a view's ticks cut an axis into at most.
inline constexpr int kMostTicks = 10;

// The step of a view's grid and ticks: one for both axes, so that the grid is of squares, the
// round step of the longer span.
Rational TickStep(const View& view);

}  // namespace solver::picture
