#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/exact/rational_text.h"
#include "core/picture/line_clip.h"
#include "core/picture/plane_clip.h"
#include "tests/core/picture_test_values.h"

namespace solver::picture {
namespace {

using testing::Of;
using testing::Shown;

std::string Shown(const Point2& point) {
  return "(" + FractionText(point.x) + ", " + FractionText(point.y) + ")";
}

std::string Shown(const Point3& point) {
  return "(" + FractionText(point[0]) + ", " + FractionText(point[1]) + ", " +
         FractionText(point[2]) + ")";
}

template <typename Segment>
std::string Shown(const std::optional<Segment>& segment) {
  if (!segment) return "none";
  return Shown(segment->from) + " " + Shown(segment->to);
}

Plane PlaneOf(const char* a, const char* b, const char* c, const char* d) {
  return {{Of(a), Of(b), Of(c)}, Of(d)};
}

// A line's part in the view, from its end of lower x (lower y for an upright one), bounds
// included; none where it misses or touches a corner only; the same line at any scale of its
// coefficients.
TEST(ClipLineTest, GivesThePartInTheView) {
  const View view = {{Of("-5"), Of("5")}, {Of("-5"), Of("5")}};
  const struct {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    const char* segment;
  } kCases[] = {
      {"upright", "1", "0", "2", "(2, -5) (2, 5)"},
      {"upright on the bound", "2", "0", "10", "(5, -5) (5, 5)"},
      {"upright outside", "1", "0", "6", "none"},
      {"level", "0", "2", "6", "(-5, 3) (5, 3)"},
      {"level outside", "0", "-1", "5,5", "none"},
      {"diagonal", "1", "1", "0", "(-5, 5) (5, -5)"},
      {"through one side", "1", "-1", "8", "(3, -5) (5, -3)"},
      {"steep", "10", "1", "1", "(-2/5, 5) (3/5, -5)"},
      {"misses", "1", "1", "20", "none"},
      {"touches a corner", "1", "1", "10", "none"},
      {"huge coefficients", "1e300", "1e300", "1e300", "(-4, 5) (5, -4)"},
      {"tiny coefficients", "1e-300", "0", "3e-300", "(3, -5) (3, 5)"},
      {"tiny level", "0", "1e-300", "2e-300", "(-5, 2) (5, 2)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(ClipLine({Of(c.a), Of(c.b), Of(c.c)}, view)), c.segment);
  }
}

// A plane's section of the box: its corners in order around it, from the least by (x, y, z);
// none where it misses the box or meets it in a corner or an edge only.
TEST(ClipPlaneTest, GivesTheSectionsCornersInOrder) {
  const Box box = {{{Of("-1"), Of("1")}, {Of("-1"), Of("1")}, {Of("-1"), Of("1")}}};
  const struct {
    const char* name;
    Plane plane;
    std::vector<std::string> corners;
  } kCases[] = {
      {"level",
       PlaneOf("0", "0", "1", "0"),
       {"(-1, -1, 0)", "(1, -1, 0)", "(1, 1, 0)", "(-1, 1, 0)"}},
      {"huge level",
       PlaneOf("0", "0", "1e300", "0"),
       {"(-1, -1, 0)", "(1, -1, 0)", "(1, 1, 0)", "(-1, 1, 0)"}},
      {"a face of the box",
       PlaneOf("1", "0", "0", "1"),
       {"(1, -1, -1)", "(1, 1, -1)", "(1, 1, 1)", "(1, -1, 1)"}},
      {"the face behind",
       PlaneOf("-2", "0", "0", "2"),
       {"(-1, -1, -1)", "(-1, 1, -1)", "(-1, 1, 1)", "(-1, -1, 1)"}},
      {"slanted",
       PlaneOf("1", "1", "1", "0"),
       {"(-1, 0, 1)", "(0, -1, 1)", "(1, -1, 0)", "(1, 0, -1)", "(0, 1, -1)", "(-1, 1, 0)"}},
      {"tiny slanted",
       PlaneOf("1e-300", "1e-300", "1e-300", "0"),
       {"(-1, 0, 1)", "(0, -1, 1)", "(1, -1, 0)", "(1, 0, -1)", "(0, 1, -1)", "(-1, 1, 0)"}},
      {"a corner cut off", PlaneOf("1", "1", "1", "2"), {"(0, 1, 1)", "(1, 0, 1)", "(1, 1, 0)"}},
      {"through an edge",
       PlaneOf("1", "-1", "0", "0"),
       {"(-1, -1, -1)", "(1, 1, -1)", "(1, 1, 1)", "(-1, -1, 1)"}},
      {"misses", PlaneOf("1", "0", "0", "2"), {}},
      {"touches a corner", PlaneOf("1", "1", "1", "3"), {}},
      {"touches an edge", PlaneOf("1", "1", "0", "2"), {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> corners;
    for (const Point3& corner : ClipPlane(c.plane, box)) corners.push_back(Shown(corner));
    EXPECT_EQ(corners, c.corners);
  }
}

// Two planes that are not parallel meet in a line: its part in the box, along the cross product
// of their normals; parallel planes and one plane twice meet in none.
TEST(MeetingLineTest, IsThePairsLineInTheBox) {
  const Box box = {{{Of("-1"), Of("1")}, {Of("-1"), Of("1")}, {Of("-1"), Of("1")}}};
  const struct {
    const char* name;
    Plane first;
    Plane second;
    const char* segment;
  } kCases[] = {
      {"upright", PlaneOf("1", "0", "0", "0"), PlaneOf("0", "1", "0", "0"), "(0, 0, -1) (0, 0, 1)"},
      {"off the axes", PlaneOf("0", "0", "2", "1"), PlaneOf("3", "0", "0", "1"),
       "(1/3, -1, 1/2) (1/3, 1, 1/2)"},
      {"slanted", PlaneOf("1", "1", "0", "0"), PlaneOf("0", "0", "1", "0"),
       "(-1, 1, 0) (1, -1, 0)"},
      {"huge and tiny", PlaneOf("1e300", "0", "0", "0"), PlaneOf("0", "1e-300", "0", "0"),
       "(0, 0, -1) (0, 0, 1)"},
      {"outside the box", PlaneOf("1", "0", "0", "3"), PlaneOf("0", "1", "0", "0"), "none"},
      {"touching a corner", PlaneOf("1", "1", "0", "2"), PlaneOf("0", "0", "1", "1"), "none"},
      {"parallel", PlaneOf("0", "0", "1", "0"), PlaneOf("0", "0", "2", "4"), "none"},
      {"one plane", PlaneOf("1", "2", "3", "4"), PlaneOf("2", "4", "6", "8"), "none"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::optional<Line3> line = MeetingLine(c.first, c.second);
    EXPECT_EQ(Shown(line ? ClipLine3(*line, box) : std::nullopt), c.segment);
  }
  EXPECT_TRUE(Parallel(PlaneOf("0", "0", "1", "0"), PlaneOf("0", "0", "2", "4")));
  EXPECT_FALSE(SamePlane(PlaneOf("0", "0", "1", "0"), PlaneOf("0", "0", "2", "4")));
  EXPECT_TRUE(SamePlane(PlaneOf("1", "2", "3", "4"), PlaneOf("2", "4", "6", "8")));
  EXPECT_TRUE(SamePlane(PlaneOf("0", "1e-300", "0", "0"), PlaneOf("0", "1e300", "0", "0")));
}

}  // namespace
}  // namespace solver::picture
