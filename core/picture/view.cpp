/*
 * Exact arithmetic on the ranges of a picture: choosing round grid steps, listing ticks, and
 * zooming, panning or fitting a view. Zooming and fitting both go through Scaled, which keeps the
 * middle fixed. Each function returns a new value and leaves its argument alone.
 */
#include "core/picture/view.h"

#include "core/exact/rounding.h"

namespace solver::picture {

Rational RoundStep(const Rational& span, int most) {
  const Rational least = span / Rational(most);
  const Rational decade = PowerOfTen(DecimalExponent(least));
  for (long multiple : {1L, 2L, 5L, 10L}) {
    const Rational step = decade * Rational(multiple);
    // For a span of 7 and at most 10 parts, least is 0.7; with a decade of 0.1, the steps 0.1, 0.2
    // and 0.5 are too small and 1 is taken.
    if (!(step < least)) return step;
  }
  return decade * Rational(10);
}

Rational TickStep(const View& view) {
  return RoundStep(view.x.Span() < view.y.Span() ? view.y.Span() : view.x.Span(), kMostTicks);
}

std::vector<Rational> Ticks(const Range& range, const Rational& step) {
  std::vector<Rational> ticks;
  // Starts at the first multiple not below low: -1.5..2 with step 1 gives -1, 0, 1, 2. The step
  // must be positive, or the loop would not end.
  for (Rational at = Ceiling(range.low / step) * step; !(at > range.high); at += step) {
    ticks.push_back(at);
  }
  return ticks;
}

Range RoundedOut(const Range& range, const Rational& step) {
  return {Floor(range.low / step) * step, Ceiling(range.high / step) * step};
}

Range Scaled(const Range& range, const Rational& factor) {
  const Rational half = range.Span() * factor / Rational(2);
  const Rational middle = range.Middle();
  return {middle - half, middle + half};
}

View FittedTo(const View& view, int width, int height) {
  // A surface without area has no scale to fit, and the divisions below need non-zero sizes.
  if (width <= 0 || height <= 0) return view;
  // Units per pixel along each axis; the larger one is kept, the other axis widened to it.
  const Rational x_scale = view.x.Span() / Rational(width);
  const Rational y_scale = view.y.Span() / Rational(height);
  View fitted = view;
  if (x_scale < y_scale) {
    // A 10 × 10 view on 200 × 100 pixels has scales 0.05 and 0.1, so x is widened by 2 to a span
    // of 20.
    fitted.x = Scaled(view.x, y_scale / x_scale);
  } else if (y_scale < x_scale) {
    fitted.y = Scaled(view.y, x_scale / y_scale);
  }
  return fitted;
}

View ZoomedIn(const View& view) {
  const Rational half = Rational(1) / Rational(2);
  return {Scaled(view.x, half), Scaled(view.y, half)};
}

View ZoomedOut(const View& view) { return {Scaled(view.x, 2), Scaled(view.y, 2)}; }

View Panned(const View& view, int dx, int dy) {
  const Rational tenth = Rational(1) / Rational(10);
  // One step on a span of 20 moves both bounds by 2, so the span is unchanged; a negative count
  // moves towards lower values.
  const Rational shift_x = view.x.Span() * tenth * Rational(dx);
  const Rational shift_y = view.y.Span() * tenth * Rational(dy);
  return {{view.x.low + shift_x, view.x.high + shift_x},
          {view.y.low + shift_y, view.y.high + shift_y}};
}

}  // namespace solver::picture
