#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/exact/rational_text.h"
#include "core/exact/rounding.h"
#include "core/picture/picture_format.h"
#include "core/picture/picture_numbers.h"
#include "core/picture/view.h"
#include "core/picture/view_choice.h"
#include "tests/core/picture_test_values.h"

namespace solver::picture {
namespace {

using testing::Of;
using testing::Shown;

// A round step is 1, 2 or 5 × 10^k, the smallest that cuts the span into at most ten parts, at
// any size.
TEST(RoundStepTest, IsTheSmallestRoundStepOfAtMostTenParts) {
  const struct {
    const char* span;
    const char* step;
  } kCases[] = {
      {"10", "1"},           {"10,5", "2"},        {"3", "0,5"},       {"1,5", "0,2"},
      {"20", "2"},           {"25", "5"},          {"50", "5"},        {"51", "10"},
      {"1000000", "100000"}, {"7e-300", "1e-300"}, {"3e300", "5e299"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.span);
    EXPECT_EQ(FractionText(RoundStep(Of(c.span), kMostTicks)), FractionText(Of(c.step)));
  }
}

// Ticks are the step's multiples within the range, bounds included, labelled as plain numbers
// with a decimal comma and the minus sign.
TEST(TicksTest, AreTheStepsMultiplesLabelledPlainly) {
  const struct {
    const char* low;
    const char* high;
    const char* step;
    std::vector<std::string> labels;
    long scale = 0;  // each value times 10^scale, beyond the range of a typed number
  } kCases[] = {
      {"-0,5", "2", "0,5", {"−0,5", "0", "0,5", "1", "1,5", "2"}},
      {"-1234", "5678", "2000", {"0", "2000", "4000"}},
      {"-0,00031", "0,0001", "0,0001", {"−0,0003", "−0,0002", "−0,0001", "0", "0,0001"}},
      {"999,8", "1000,1", "0,1", {"999,8", "999,9", "1000", "1000,1"}},
      {"0,3", "0,4", "1", {}},
      {"0,89", "1,01", "0,05", {"9·10^599", "9,5·10^599", "1·10^600"}, 600},
      {"-2", "-1", "0,5", {"−2·10^−30", "−1,5·10^−30", "−1·10^−30"}, -30},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.low);
    std::vector<std::string> labels;
    const Rational scale = PowerOfTen(c.scale);
    for (const Rational& tick :
         Ticks({Of(c.low) * scale, Of(c.high) * scale}, Of(c.step) * scale)) {
      labels.push_back(PlainNumber(tick));
    }
    EXPECT_EQ(labels, c.labels);
  }
}

// A coordinate is exact while its fraction has at most four digits above and below the bar, else
// a decimal of four significant digits, with an exponent beyond 10^±9.
TEST(CoordinateTextTest, IsExactWhereShortElseFourDigits) {
  const struct {
    const char* value;
    const char* text;
  } kCases[] = {
      {"8/7", "8/7"},
      {"-29/14", "−29/14"},
      {"3", "3"},
      {"0", "0"},
      {"9999", "9999"},
      {"1/3000", "1/3000"},
      {"-1234/7", "−1234/7"},
      {"1/30000", "0,00003333"},
      {"10001/7", "1429"},
      {"12345", "12350"},
      {"9999,6", "10000"},
      {"-2/30001", "−0,00006666"},
      {"2e12/3", "6,667·10^11"},
      {"-1e-12/3", "−3,333·10^−13"},
      {"1e300", "1·10^300"},
      {"99995e6", "1·10^11"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CoordinateText(Of(c.value)), c.text);
  }
  EXPECT_EQ(PointLabel({Of("8/7"), Of("29/14")}), "(8/7; 29/14)");
  EXPECT_EQ(PointLabel({Of("1"), Of("-2"), Of("1/30000")}), "(1; −2; 0,00003333)");
}

// The first view holds what is to be shown with a quarter of its extent as room on each side,
// the origin too while nothing lies beyond 100, all axes of one span, at round bounds.
TEST(FirstRangesTest, HoldThePointsWithRoomAtRoundBounds) {
  using Points = std::vector<std::vector<const char*>>;
  const struct {
    const char* name;
    Points points;
    int dimensions;
    std::vector<std::string> ranges;
  } kCases[] = {
      {"point", {{"1", "2"}}, 2, {"[-1, 2]", "[-1/2, 5/2]"}},
      {"nothing", {}, 2, {"[-5, 5]", "[-5, 5]"}},
      {"origin", {{"0", "0"}}, 2, {"[-5, 5]", "[-5, 5]"}},
      {"far point alone", {{"1000", "1000"}}, 2, {"[920, 1080]", "[920, 1080]"}},
      {"point at the origin's reach", {{"100", "-40"}}, 2, {"[-40, 140]", "[-100, 60]"}},
      {"tiny point", {{"1e-6", "2e-6"}}, 2, {"[-1/1000000, 1/500000]", "[-1/2000000, 1/400000]"}},
      {"parallel lines' nearest points",
       {{"0,5", "0,5"}, {"1,5", "1,5"}},
       2,
       {"[-1/2, 2]", "[-1/2, 2]"}},
      {"parallel lines far out",
       {{"500", "500"}, {"500,5", "500,5"}},
       2,
       {"[2499/5, 5007/10]", "[2499/5, 5007/10]"}},
      {"point in space", {{"1", "2", "3"}}, 3, {"[-2, 3]", "[-3/2, 7/2]", "[-1, 4]"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<Rational>> points;
    for (const auto& point : c.points) {
      std::vector<Rational>& coordinates = points.emplace_back();
      for (const char* coordinate : point) coordinates.push_back(Of(coordinate));
    }
    std::vector<std::string> ranges;
    for (const Range& range : FirstRanges(points, c.dimensions)) ranges.push_back(Shown(range));
    EXPECT_EQ(ranges, c.ranges);
  }
}

// Fitting a view to a surface widens one axis so that a unit is as long on both; zoom halves and
// doubles the spans about the middle; a pan moves by a tenth of the span.
TEST(ViewTest, FitsZoomsAndPansExactly) {
  const View view = {{Of("-1"), Of("2")}, {Of("-0,5"), Of("2,5")}};
  const View fitted = FittedTo(view, 800, 600);
  EXPECT_EQ(Shown(fitted.x), "[-3/2, 5/2]");
  EXPECT_EQ(Shown(fitted.y), "[-1/2, 5/2]");
  EXPECT_EQ(Shown(FittedTo(view, 300, 600).y), "[-2, 4]");
  EXPECT_EQ(FittedTo(view, 0, 600), view);

  const View square = {{Of("-5"), Of("5")}, {Of("-5"), Of("5")}};
  EXPECT_EQ(Shown(ZoomedIn(square).x), "[-5/2, 5/2]");
  EXPECT_EQ(Shown(ZoomedOut(square).y), "[-10, 10]");
  EXPECT_EQ(ZoomedOut(ZoomedIn(square)), square);
  const View panned = Panned(square, 1, -2);
  EXPECT_EQ(Shown(panned.x), "[-4, 6]");
  EXPECT_EQ(Shown(panned.y), "[-7, 3]");
}

// A picture's file is told by its suffix, in any case, on a name of its own; its size is
// WIDTHxHEIGHT, each side of 100 to 10000 pixels.
TEST(PictureFormatTest, IsToldByTheSuffixAndTheSizeKeepsItsBounds) {
  const struct {
    const char* name;
    const char* path;
    std::optional<PictureFormat> format;
  } kPaths[] = {
      {"an SVG", "a.svg", PictureFormat::kSvg},
      {"a PNG in capitals in a folder", "pictures/A.PNG", PictureFormat::kPng},
      {"a bare suffix", ".svg", std::nullopt},
      {"a bare suffix in a folder", "pictures/.png", std::nullopt},
      {"another suffix last", "a.svg.jpg", std::nullopt},
  };
  for (const auto& c : kPaths) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PictureFormatOf(c.path), c.format);
  }
  const struct {
    const char* name;
    const char* text;
    std::optional<int> width;
    std::optional<int> height;
  } kSizes[] = {
      {"the default", "800x600", 800, 600},
      {"the least and the most sides", "100X10000", 100, 10000},
      {"a times sign", "640\u00d7480", 640, 480},
      {"a side too small", "99x600", std::nullopt, std::nullopt},
      {"a side too large", "800x10001", std::nullopt, std::nullopt},
      {"one side only", "800", std::nullopt, std::nullopt},
      {"a sign", "+800x600", std::nullopt, std::nullopt},
      {"a blank after it", "800x600 ", std::nullopt, std::nullopt},
  };
  for (const auto& c : kSizes) {
    SCOPED_TRACE(c.name);
    const std::optional<PictureSize> size = PictureSizeOf(c.text);
    EXPECT_EQ(size ? std::optional<int>(size->width) : std::nullopt, c.width);
    EXPECT_EQ(size ? std::optional<int>(size->height) : std::nullopt, c.height);
  }
}

}  // namespace
}  // namespace solver::picture
