#include <gtest/gtest.h>

#include "core/picture/look.h"
#include "core/picture/system_picture.h"
#include "core/solver/coefficient_store.h"
#include "tests/core/picture_test_values.h"

namespace solver::picture {
namespace {

using testing::Shown;

SystemPicture Lines() {
  return PictureOf(CoefficientStore::FromTexts(2, {"1", "0", "0", "0", "1", "0"}));
}

SystemPicture Planes() {
  return PictureOf(
      CoefficientStore::FromTexts(3, {"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"}));
}

// A drag moves the plane with the pointer: to the right brings lower x into view, downward higher
// y, by the part of the fitted view's span that the drag is of the surface.
TEST(LookTest, ADragMovesThePlaneWithThePointer) {
  const SystemPicture lines = Lines();
  const Look first = FirstLook(lines);
  ASSERT_EQ(Shown(first.view.x), "[-5, 5]");
  const Look right = Dragged(lines, first, 80, 0, 800, 800);
  EXPECT_EQ(Shown(right.view.x), "[-6, 4]");
  EXPECT_EQ(Shown(right.view.y), "[-5, 5]");
  const Look down = Dragged(lines, first, 0, 40, 400, 400);
  EXPECT_EQ(Shown(down.view.y), "[-4, 6]");
  // On a surface twice as wide, x spans twice as far: the same drag moves it as far on screen.
  EXPECT_EQ(Shown(Dragged(lines, first, 80, 0, 1600, 800).view.x), "[-6, 4]");
  EXPECT_EQ(Dragged(lines, first, 5, 5, 0, 0), first);
}

// A drag or the arrows turn the box: across by the azimuth, up and down by the elevation, which
// stops short of looking straight down (85°); the azimuth goes round. The zoom stops at ±6 steps.
TEST(LookTest, TheBoxTurnsAndZoomsWithinItsBounds) {
  const SystemPicture planes = Planes();
  const Look first = FirstLook(planes);
  EXPECT_EQ(Dragged(planes, first, 20, 0, 800, 600).turn, (Turn{-70, 25}));
  EXPECT_EQ(Dragged(planes, first, 0, 1000, 800, 600).turn, (Turn{-60, 85}));
  EXPECT_EQ(Turned({175, 0}, 1, 0), (Turn{-175, 0}));
  EXPECT_EQ(Turned({-175, -80}, -1, -1), (Turn{175, -85}));
  Look look = first;
  for (int k = 0; k < 10; ++k) look = Moved(planes, look, LookKey::kZoomIn);
  EXPECT_EQ(look.zoom, kMostZoom);
  EXPECT_EQ(look.turn, first.turn);
  EXPECT_EQ(Moved(planes, look, LookKey::kFirst), first);
  // The arrows leave the lines' turn and zoom alone: only their view moves.
  const SystemPicture lines = Lines();
  const Look panned = Moved(lines, FirstLook(lines), LookKey::kRight);
  EXPECT_EQ(panned.turn, FirstLook(lines).turn);
  EXPECT_EQ(Shown(panned.view.x), "[-4, 6]");
}

}  // namespace
}  // namespace solver::picture
