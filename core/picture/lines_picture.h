#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/exact/linear_system.h"
#include "core/picture/line_clip.h"
#include "core/picture/view.h"

namespace solver::picture {

// What a picture of two equations in x and y shows.
enum class LinesCase {
  kPoint,         // two lines that cross: their common point
  kParallel,      // two parallel lines: no common point
  kSameLine,      // one line twice, drawn once with both labels
  kNoPoint,       // an equation 0x + 0y = c with c not 0: no point fits it, so none fits both
  kPointsOfLine,  // 0x + 0y = 0 beside a line: the points of that line
  kEveryPoint,    // 0x + 0y = 0 twice
};

struct DrawnLine {
  int row = 1;
  std::string label;          // the equation as entered
  std::optional<Line2> line;  // none for 0x + 0y = c
};

struct LinesPicture {
  LinesCase kind = LinesCase::kPoint;
  std::vector<DrawnLine> lines;  // both equations, in order
  std::optional<Point2> point;   // kPoint
  std::string point_label;       // "(8/7; 29/14)"
  // Said on the picture, a line each; and the same in whole sentences, the answer first, for its
  // description.
  std::vector<std::string> words;
  std::vector<std::string> sentences;
  View first_view;
};

// The picture of a system of two equations (ExactSystem of n = 2), each labelled as `labels`
// gives it.
LinesPicture MakeLinesPicture(const ExactSystem& system, const std::vector<std::string>& labels);

// Everything the picture shows in words, with the part of the plane in `view`, from its first
// tick to its last on each axis.
std::string LinesDescription(const LinesPicture& picture, const View& view);

}  // namespace solver::picture
