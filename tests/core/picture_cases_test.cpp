/*
 * Solves small systems given as texts and checks the picture made of each one. Every case goes
 * through Store into PictureOf, which fills lines for two equations and planes for three. The
 * tables pin down the kind of answer, the Bulgarian words for it and the exact region first shown,
 * with fractions compared as text. Separate tests cover the equation labels, the full description
 * in sentences, the first turn of the planes and an entry that is not a number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exact/rational_text.h"
#include "core/picture/system_picture.h"
#include "core/solver/coefficient_store.h"
#include "tests/core/picture_test_values.h"

namespace solver::picture {
namespace {

using testing::Of;
using testing::Shown;

// The texts run equation by equation with the right side last, so for n = 2 the list 2, 3, 8, 1,
// -1, -1 is 2x + 3y = 8 and x - y = -1. An empty list leaves the entries unset, and the picture
// then treats them as zeros.
CoefficientStore Store(int n, const EntryTexts& entries) {
  return CoefficientStore::FromTexts(n, entries);
}

// Two equations: their lines and what they share, said in words; the first view around the
// common point, or the lines, with the origin where nothing lies far out.
TEST(LinesPictureTest, ShowsEachCase) {
  const struct {
    const char* name;
    EntryTexts entries;
    LinesCase kind;
    // Empty unless the lines meet in a single point. The label uses the typographic minus sign and
    // a semicolon, unlike the ranges below.
    const char* point;
    // Equations without a line come first, in their order, and what the two share comes last. A
    // common point has no words here, as its label already gives it.
    std::vector<std::string> words;
    // Exact bounds of the first view. The point (1; 2) gets x in [-1, 2] and y in [-1/2, 5/2],
    // which takes in the origin too; the point (5000; −5000) gets 400 on either side of it and
    // leaves the origin out. For x + y = 1000 and x + y = 1001 the view lies around (500, 500),
    // where both lines pass nearest to the origin.
    const char* x;
    const char* y;
    int lines;  // how many equations have a line
  } kCases[] = {
      {"crossing",
       {"2", "3", "8", "1", "-1", "-1"},
       LinesCase::kPoint,
       "(1; 2)",
       {},
       "[-1, 2]",
       "[-1/2, 5/2]",
       2},
      {"upright and level",
       {"7", "0", "8", "0", "14", "29"},
       LinesCase::kPoint,
       "(8/7; 29/14)",
       {},
       "[-1, 5/2]",
       "[-1, 3]",
       2},
      {"parallel",
       {"1", "1", "1", "2", "2", "6"},
       LinesCase::kParallel,
       "",
       {"успоредни прави: няма обща точка"},
       "[-1, 4]",
       "[-1, 4]",
       2},
      {"parallel far out",
       {"1", "1", "1000", "1", "1", "1001"},
       LinesCase::kParallel,
       "",
       {"успоредни прави: няма обща точка"},
       "[2499/5, 5007/10]",
       "[2499/5, 5007/10]",
       2},
      {"same line",
       {"1", "-1", "2", "-2", "2", "-4"},
       LinesCase::kSameLine,
       "",
       {"една и съща права: безброй общи точки"},
       "[-1/2, 5/2]",
       "[-5/2, 1/2]",
       2},
      {"0x + 0y = 3",
       {"0", "0", "3", "1", "1", "2"},
       LinesCase::kNoPoint,
       "",
       {"уравнение 1 няма права: никоя точка не го удовлетворява", "няма обща точка"},
       "[-1/2, 5/2]",
       "[-1/2, 5/2]",
       1},
      {"upright parallel",
       {"1", "0", "1", "2", "0", "5"},
       LinesCase::kParallel,
       "",
       {"успоредни прави: няма обща точка"},
       "[-1, 7/2]",
       "[-2, 2]",
       2},
      {"0x + 0y = -3",
       {"1", "-1", "0", "0", "0", "-3"},
       LinesCase::kNoPoint,
       "",
       {"уравнение 2 няма права: никоя точка не го удовлетворява", "няма обща точка"},
       "[-5, 5]",
       "[-5, 5]",
       1},
      {"0x + 0y = 0",
       {"1", "1", "2", "0", "0", "0"},
       LinesCase::kPointsOfLine,
       "",
       {"уравнение 2 няма права: всяка точка го удовлетворява", "решенията са точките на правата"},
       "[-1/2, 5/2]",
       "[-1/2, 5/2]",
       1},
      {"nothing but 0 = 0",
       {"0", "0", "0", "0", "0", "0"},
       LinesCase::kEveryPoint,
       "",
       {"уравнение 1 няма права: всяка точка го удовлетворява",
        "уравнение 2 няма права: всяка точка го удовлетворява", "всяка точка е решение"},
       "[-5, 5]",
       "[-5, 5]",
       0},
      {"unset entries",
       {},
       LinesCase::kEveryPoint,
       "",
       {"уравнение 1 няма права: всяка точка го удовлетворява",
        "уравнение 2 няма права: всяка точка го удовлетворява", "всяка точка е решение"},
       "[-5, 5]",
       "[-5, 5]",
       0},
      {"huge coefficients",
       {"1e300", "1e300", "2e300", "1e300", "-1e300", "0"},
       LinesCase::kPoint,
       "(1; 1)",
       {},
       "[-2/5, 7/5]",
       "[-2/5, 7/5]",
       2},
      {"tiny coefficients",
       {"1e-300", "0", "1e-300", "0", "1e-300", "-2e-300"},
       LinesCase::kPoint,
       "(1; −2)",
       {},
       "[-1, 2]",
       "[-5/2, 1/2]",
       2},
      {"far point",
       {"1", "0", "5000", "0", "1", "-5000"},
       LinesCase::kPoint,
       "(5000; −5000)",
       {},
       "[4600, 5400]",
       "[-5400, -4600]",
       2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const SystemPicture picture = PictureOf(Store(2, c.entries));
    // Ends the test on failure, since the picture of the lines is dereferenced below.
    ASSERT_TRUE(picture.lines.has_value());
    EXPECT_FALSE(picture.planes.has_value());
    const LinesPicture& lines = *picture.lines;
    EXPECT_EQ(lines.kind, c.kind);
    EXPECT_EQ(lines.point_label, c.point);
    // The point is set for kPoint and for no other kind, so callers may go by either.
    EXPECT_EQ(lines.point.has_value(), c.kind == LinesCase::kPoint);
    EXPECT_EQ(lines.words, c.words);
    // A common point has a sentence but no words, hence the one added: "crossing" has 0 words and
    // 1 sentence, "parallel" has 1 of each, and "0x + 0y = 3" has 2 of each.
    EXPECT_EQ(lines.words.size() + (c.kind == LinesCase::kPoint ? 1 : 0), lines.sentences.size());
    EXPECT_EQ(Shown(lines.first_view.x), c.x);
    EXPECT_EQ(Shown(lines.first_view.y), c.y);
    int drawn = 0;
    // An equation with zeros for both coefficients has no line, whatever its right side: one such
    // row leaves 1 line, two leave 0.
    for (const DrawnLine& line : lines.lines) drawn += line.line ? 1 : 0;
    EXPECT_EQ(drawn, c.lines);
  }
}

// Each line is labelled with its equation as entered, and the description says the answer and
// the part of the plane in view.
TEST(LinesPictureTest, SaysWhatItShows) {
  const SystemPicture picture = PictureOf(Store(2, {"2", "3", "8", "1", "-1", "-1"}));
  // A coefficient of 1 or -1 shows as its sign alone, and the label keeps the plain hyphen as its
  // minus.
  EXPECT_EQ(picture.lines->lines[0].label, "2x + 3y = 8");
  EXPECT_EQ(picture.lines->lines[1].label, "x - y = -1");
  // The description takes the view as its own argument and writes the bounds as decimals with a
  // comma: [-1/2, 5/2] becomes −0,5 to 2,5.
  EXPECT_EQ(LinesDescription(*picture.lines, picture.lines->first_view),
            "Двете прави се пресичат в точката (1; 2). Вижда се x от −1 до 2 и y от −0,5 до 2,5.");
  const SystemPicture none = PictureOf(Store(2, {"0", "0", "0", "1", "-1", "2"}));
  // Here the sentence names the line by its label, x - y = 2, where the words for the same kind of
  // answer speak only of "the line".
  EXPECT_EQ(LinesDescription(*none.lines, none.lines->first_view),
            "Уравнение 1 няма права: всяка точка го удовлетворява. Решенията са точките на "
            "правата x - y = 2. Вижда се x от −0,5 до 2,5 и y от −2,5 до 0,5.");
}

// An entry that is no number has no picture: it fails as the exact solve does.
TEST(LinesPictureTest, RefusesAnEntryThatIsNoNumber) {
  // Store runs inside the macro as well, so a Failure thrown while the texts are taken in would
  // also satisfy this.
  EXPECT_THROW(PictureOf(Store(2, {"2", "abc", "8", "1", "-1", "-1"})), Failure);
}

// Three equations: the planes, the lines where pairs meet, what they share in words; the box
// around the common point or the planes; the first turn sees no plane edge-on.
TEST(PlanesPictureTest, ShowsEachCase) {
  const struct {
    const char* name;
    EntryTexts entries;
    PlanesCase kind;
    const char* point;
    std::vector<std::string> words;
    // Ranges of x, y and z in that order. For the point (1; 2; 3) each is 5 wide and centred
    // halfway between the origin and the point: the middles are 1/2, 1 and 3/2.
    std::vector<std::string> box;
    // Counts different lines, not pairs: x = 0, y = 0 and x + y = 0 have three pairs that meet in
    // one line, so 1. With x + y = 2 as the third plane, the pairs meet in three parallel lines,
    // so 3.
    std::size_t meetings;
    // For each equation, the number, from 1, of the earlier plane it coincides with, or 0. Three
    // equal planes give 0, 1, 1, so the third refers to the first and not to the second.
    std::vector<int> same_as;
  } kCases[] = {
      {"one point",
       {"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"},
       PlanesCase::kPoint,
       "(1; 2; 3)",
       {},
       {"[-2, 3]", "[-3/2, 7/2]", "[-1, 4]"},
       3,
       {0, 0, 0}},
      {"two parallel",
       {"0", "0", "1", "0", "0", "0", "1", "1", "1", "0", "0", "0"},
       PlanesCase::kNoPoint,
       "",
       {"трите равнини нямат обща точка", "равнини 1 и 2 са успоредни"},
       {"[-4/5, 4/5]", "[-4/5, 4/5]", "[-2/5, 7/5]"},
       2,
       {0, 0, 0}},
      {"a prism",
       {"1", "0", "0", "0", "0", "1", "0", "0", "1", "1", "0", "2"},
       PlanesCase::kNoPoint,
       "",
       {"трите равнини нямат обща точка"},
       {"[-1/2, 5/2]", "[-1/2, 5/2]", "[-3/2, 3/2]"},
       3,
       {0, 0, 0}},
      {"through a line",
       {"1", "0", "0", "0", "0", "1", "0", "0", "1", "1", "0", "0"},
       PlanesCase::kLine,
       "",
       {"трите равнини минават през една права"},
       {"[-5, 5]", "[-5, 5]", "[-5, 5]"},
       1,
       {0, 0, 0}},
      {"through a line, two as one",
       {"1", "0", "0", "0", "2", "0", "0", "0", "0", "1", "0", "0"},
       PlanesCase::kLine,
       "",
       {"трите равнини минават през една права", "равнини 1 и 2 съвпадат"},
       {"[-5, 5]", "[-5, 5]", "[-5, 5]"},
       1,
       {0, 1, 0}},
      {"all parallel",
       {"0", "0", "1", "0", "0", "0", "1", "1", "0", "0", "1", "2"},
       PlanesCase::kAllParallel,
       "",
       {"трите равнини са успоредни: нямат обща точка"},
       {"[-3/2, 3/2]", "[-3/2, 3/2]", "[-1/2, 5/2]"},
       0,
       {0, 0, 0}},
      {"all one",
       {"1", "1", "1", "1", "2", "2", "2", "2", "3", "3", "3", "3"},
       PlanesCase::kCoincide,
       "",
       {"трите равнини съвпадат"},
       {"[-1/10, 9/20]", "[-1/10, 9/20]", "[-1/10, 9/20]"},
       0,
       {0, 1, 1}},
      {"0 = 5 among them",
       {"0", "0", "0", "5", "1", "0", "0", "0", "0", "1", "0", "0"},
       PlanesCase::kNoSolution,
       "",
       {"уравнение 1 няма равнина: никоя точка не го удовлетворява", "няма обща точка"},
       {"[-5, 5]", "[-5, 5]", "[-5, 5]"},
       1,
       {0, 0, 0}},
      {"0 = 0 among them",
       {"0", "0", "0", "0", "1", "0", "0", "0", "0", "1", "0", "0"},
       PlanesCase::kSolutionsOnLine,
       "",
       {"уравнение 1 няма равнина: всяка точка го удовлетворява",
        "общите точки лежат на една права"},
       {"[-5, 5]", "[-5, 5]", "[-5, 5]"},
       1,
       {0, 0, 0}},
      {"huge and tiny",
       {"1e300", "0", "0", "1e300", "0", "1e-300", "0", "2e-300", "0", "0", "1", "3"},
       PlanesCase::kPoint,
       "(1; 2; 3)",
       {},
       {"[-2, 3]", "[-3/2, 7/2]", "[-1, 4]"},
       3,
       {0, 0, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const SystemPicture picture = PictureOf(Store(3, c.entries));
    ASSERT_TRUE(picture.planes.has_value());
    const PlanesPicture& planes = *picture.planes;
    EXPECT_EQ(planes.kind, c.kind);
    EXPECT_EQ(planes.point_label, c.point);
    EXPECT_EQ(planes.words, c.words);
    std::vector<std::string> box;
    for (const Range& range : planes.box) box.push_back(Shown(range));
    EXPECT_EQ(box, c.box);
    EXPECT_EQ(planes.meetings.size(), c.meetings);
    std::vector<int> same_as;
    for (const DrawnPlane& plane : planes.planes) {
      same_as.push_back(plane.same_as);
      // A plane drawn has its section; one drawn as an earlier one, or none, has none.
      EXPECT_EQ(!plane.polygon.empty(), plane.plane.has_value() && plane.same_as == 0);
    }
    // Comparing whole lists also requires an entry for each of the three equations, including one
    // without a plane, which has 0.
    EXPECT_EQ(same_as, c.same_as);
  }
}

// The first turn is the usual one unless a plane would be seen edge-on along it.
TEST(PlanesPictureTest, FirstTurnSeesNoPlaneEdgeOn) {
  const SystemPicture usual =
      PictureOf(Store(3, {"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"}));
  // The planes x = 1, y = 2 and z = 3 are each well away from edge-on at this turn, so it is kept.
  EXPECT_EQ(usual.planes->first_turn, (Turn{-60, 25}));
  // 866x + 500y = 0 holds the direction of the usual turn, very nearly.
  const SystemPicture edge_on =
      PictureOf(Store(3, {"866", "500", "0", "0", "0", "0", "1", "1", "1", "0", "0", "0"}));
  // At -60 degrees the direction across the floor is (0.5, -0.866), and 866 * 0.5 - 500 * 0.866 =
  // 0, so the first plane would shrink to a line. At -30 it is (0.866, -0.5), which gives about
  // 750 - 250 = 500 against a normal of length 1000, well clear of zero.
  EXPECT_EQ(edge_on.planes->first_turn, (Turn{-30, 25}));
}

TEST(PlanesPictureTest, SaysWhatItShows) {
  const SystemPicture picture =
      PictureOf(Store(3, {"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"}));
  // Terms with a zero coefficient are left out of the label, and index 1 is the second equation.
  EXPECT_EQ(picture.planes->planes[1].label, "y = 2");
  // Unlike the description of lines, this takes no view and reads the box from the picture, so
  // [-3/2, 7/2] for y appears as −1,5 to 3,5.
  EXPECT_EQ(PlanesDescription(*picture.planes),
            "Трите равнини се пресичат в точката (1; 2; 3). Вижда се кутията x от −2 до 3, y от "
            "−1,5 до 3,5 и z от −1 до 4.");
}

}  // namespace
}  // namespace solver::picture
