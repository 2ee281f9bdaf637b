#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/exact/linear_system.h"
#include "core/picture/plane_clip.h"
#include "core/picture/turn.h"

namespace solver::picture {

// What a picture of three equations in x, y and z shows.
enum class PlanesCase {
  kPoint,        // three planes through one point
  kLine,         // three planes through one line (two of them may be one)
  kNoPoint,      // three planes without a common point (two of them may be parallel)
  kAllParallel,  // three parallel planes (two of them may be one), no common point
  kCoincide,     // one plane three times
  // An equation 0x + 0y + 0z = c among them: what the others leave.
  kNoSolution,        // none
  kSolutionsOnLine,   // a line of them
  kSolutionsOnPlane,  // a plane of them
  kEveryPoint,        // every point
};

struct DrawnPlane {
  int row = 1;
  std::string label;            // the equation as entered
  std::optional<Plane> plane;   // none for 0x + 0y + 0z = c
  int same_as = 0;              // the row of an earlier plane it coincides with, drawn once
  std::vector<Point3> polygon;  // its section of the box, where it is drawn
};

// Where two drawn planes meet, inside the box; one segment for each line, however many pairs
// share it.
struct MeetingSegment {
  int first = 1;  // rows
  int second = 2;
  Segment3 segment;
};

struct PlanesPicture {
  PlanesCase kind = PlanesCase::kPoint;
  std::vector<DrawnPlane> planes;  // the three equations, in order
  std::vector<MeetingSegment> meetings;
  std::optional<Point3> point;  // kPoint
  std::string point_label;      // "(1; 2; 3)"
  // Said on the picture, a line each; and in whole sentences, the answer first.
  std::vector<std::string> words;
  std::vector<std::string> sentences;
  Box box;
  Turn first_turn;
};

// The picture of a system of three equations (ExactSystem of n = 3), each labelled as `labels`
// gives it.
PlanesPicture MakePlanesPicture(const ExactSystem& system, const std::vector<std::string>& labels);

// Everything the picture shows in words, with its box.
std::string PlanesDescription(const PlanesPicture& picture);

}  // namespace solver::picture
