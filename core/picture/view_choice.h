#pragma once

#include <vector>

#include "core/exact/rational.h"
#include "core/picture/view.h"

namespace solver::picture {

// The first view of a picture: what it has to show (the common point; else a point of each line
// or plane, the one nearest the origin), each point as its coordinates, 2 or 3 of them.
//
// The ranges hold every point with a quarter of their extent as room on each side, all of one
// span (so that a square or cubic view shows angles true), widened to multiples of their round
// step. The origin is among the points where no coordinate is beyond kOriginReach: farther out it
// would shrink what is to be read (two parallel lines a unit apart at x + y = 1000) to a dot.
// One point alone has a tenth of its size as extent, the origin alone [−5; 5]; no points at all,
// the view around the origin.
std::vector<Range> FirstRanges(const std::vector<std::vector<Rational>>& points, int dimensions);

inline constexpr long kOriginReach = 100;

}  // namespace solver::picture
