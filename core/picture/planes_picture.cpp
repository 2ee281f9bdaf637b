/*
 * Builds the picture of three equations in three unknowns, along with the text that describes it.
 * MakePlanesPicture turns each row into a plane or a remark, solves the system exactly, derives a
 * box from the points worth showing, and only then clips planes and meeting lines to that box and
 * picks a first turn. Text is appended to the picture's words and sentences as the steps run, so
 * the order of the calls is the order in which it is read. PlanesDescription joins those sentences
 * and ends with the bounds of the box.
 */
#include "core/picture/planes_picture.h"

#include "core/picture/picture_numbers.h"
#include "core/picture/picture_texts.h"
#include "core/picture/view_choice.h"

namespace solver::picture {
namespace {

using texts::Filled;

// Adds to both lists together. They can still differ in length, since SayVerdict adds only a
// sentence for a unique solution, so entries must not be matched by index.
void Say(PlanesPicture& picture, std::string words, std::string sentence) {
  picture.words.push_back(std::move(words));
  picture.sentences.push_back(std::move(sentence));
}

void Say(PlanesPicture& picture, std::string_view words, std::string_view sentence) {
  Say(picture, std::string(words), std::string(sentence));
}

// Which pairs of planes are parallel or one, said where the verdict leaves it open.
void SayPairs(PlanesPicture& picture, bool parallel_too) {
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = i + 1; j < 3; ++j) {
      const std::optional<Plane>& first = picture.planes[i].plane;
      const std::optional<Plane>& second = picture.planes[j].plane;
      // Rows without a plane have nothing to compare, and pairs that cross are not mentioned.
      if (!first || !second || !Parallel(*first, *second)) continue;
      const bool same = SamePlane(*first, *second);
      // Coinciding pairs are reported whatever the flag; it governs only those that are parallel
      // and apart.
      if (!same && !parallel_too) continue;
      const std::vector<std::pair<std::string_view, std::string>> rows = {
          {"first", std::to_string(i + 1)}, {"second", std::to_string(j + 1)}};
      Say(picture, Filled(same ? texts::kPairCoincideWords : texts::kPairParallelWords, rows),
          Filled(same ? texts::kPairCoincideSentence : texts::kPairParallelSentence, rows));
    }
  }
}

// Sets the kind and says the outcome, given how many rows have a plane. For a unique solution the
// point's label must already be set, as the sentence quotes it.
void SayVerdict(PlanesPicture& picture, const ExactAnswer& answer, int planes) {
  if (answer.verdict == Verdict::kUnique) {
    picture.kind = PlanesCase::kPoint;
    picture.sentences.push_back(
        Filled(texts::kPlanesMeetSentence, {{"point", picture.point_label}}));
    return;
  }
  // Three non-zero normals have rank 1 at least, and rank 3 would give the unique point handled
  // above. So rank 2 leaves a shared line or no common point, and otherwise all three planes are
  // parallel.
  if (planes == 3) {
    const bool agree = answer.verdict == Verdict::kInfinite;
    if (answer.coefficient_rank == 2) {
      picture.kind = agree ? PlanesCase::kLine : PlanesCase::kNoPoint;
      Say(picture, agree ? texts::kPlanesShareLineWords : texts::kPlanesNoPointWords,
          agree ? texts::kPlanesShareLineSentence : texts::kPlanesNoPointSentence);
      // Planes that share a line can be parallel only by being the same. Without a common point, a
      // parallel pair is part of the reason: x = 0, x = 1, y = 0 names planes 1 and 2.
      SayPairs(picture, !agree);
    } else {
      picture.kind = agree ? PlanesCase::kCoincide : PlanesCase::kAllParallel;
      Say(picture, agree ? texts::kPlanesCoincideWords : texts::kPlanesAllParallelWords,
          agree ? texts::kPlanesCoincideSentence : texts::kPlanesAllParallelSentence);
      // That all are parallel has just been said, so only a coinciding pair adds anything.
      if (!agree) SayPairs(picture, false);
    }
    return;
  }
  // An equation without a plane has said which points fit it; now what all three leave.
  switch (answer.verdict) {
    case Verdict::kInconsistent:
      picture.kind = PlanesCase::kNoSolution;
      Say(picture, texts::kNoCommonPointWords, texts::kNoCommonPointSentence);
      break;
    case Verdict::kInfinite:
      // The solutions have three dimensions less the rank: 0 = 0 with x = 0 and y = 0 has rank 2
      // and leaves a line, rank 1 leaves a plane, and rank 0 the whole space.
      if (answer.coefficient_rank == 2) {
        picture.kind = PlanesCase::kSolutionsOnLine;
        Say(picture, texts::kSolutionsOnLineWords, texts::kSolutionsOnLineSentence);
      } else if (answer.coefficient_rank == 1) {
        picture.kind = PlanesCase::kSolutionsOnPlane;
        Say(picture, texts::kSolutionsOnPlaneWords, texts::kSolutionsOnPlaneSentence);
      } else {
        picture.kind = PlanesCase::kEveryPoint;
        Say(picture, texts::kEveryPointWords, texts::kEveryPointSentence);
      }
      break;
    // Already answered at the top of the function; listed so that the switch covers this verdict.
    case Verdict::kUnique:
      break;
  }
  SayPairs(picture, answer.verdict == Verdict::kInconsistent);
}

}  // namespace

// Needs at least three labels, as `at` throws for a missing one. Columns 1 to 3 of the system hold
// the coefficients and column 4 the constant.
PlanesPicture MakePlanesPicture(const ExactSystem& system, const std::vector<std::string>& labels) {
  PlanesPicture picture;
  int planes = 0;
  for (int row = 1; row <= 3; ++row) {
    // An entry is added even for a row without a plane, so index i is row i + 1 throughout. The
    // reference stays valid for this pass because the vector grows only here.
    DrawnPlane& drawn = picture.planes.emplace_back();
    drawn.row = row;
    drawn.label = labels.at(static_cast<std::size_t>(row - 1));
    const Plane plane{{system.At(row, 1), system.At(row, 2), system.At(row, 3)}, system.At(row, 4)};
    if (plane.normal[0].IsZero() && plane.normal[1].IsZero() && plane.normal[2].IsZero()) {
      // The row reads 0 = d: no point fits when d is, say, 5, and all points fit when d is 0.
      const bool none_fits = !plane.d.IsZero();
      const std::vector<std::pair<std::string_view, std::string>> rows = {
          {"row", std::to_string(row)}};
      Say(picture,
          Filled(none_fits ? texts::kNoPlaneNoPointWords : texts::kNoPlaneEveryPointWords, rows),
          Filled(none_fits ? texts::kNoPlaneNoPointSentence : texts::kNoPlaneEveryPointSentence,
                 rows));
      continue;
    }
    drawn.plane = plane;
    ++planes;
    // Stops at the first match, so three equal planes give rows 2 and 3 both same_as 1, which
    // points at the one that is drawn.
    for (int earlier = 1; earlier < row && drawn.same_as == 0; ++earlier) {
      const std::optional<Plane>& other =
          picture.planes[static_cast<std::size_t>(earlier - 1)].plane;
      if (other && SamePlane(*other, plane)) drawn.same_as = earlier;
    }
  }

  const ExactAnswer answer = SolveExactly(system);
  // The points the box is chosen from: the solution alone if there is one, otherwise the point
  // nearest the origin on each plane and on each line where two planes meet.
  std::vector<std::vector<Rational>> shown;
  if (answer.verdict == Verdict::kUnique) {
    picture.point = Point3{answer.unknowns[0], answer.unknowns[1], answer.unknowns[2]};
    picture.point_label = PointLabel(answer.unknowns);
    shown.push_back(answer.unknowns);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<Plane>& first = picture.planes[i].plane;
    if (!first) continue;
    if (!picture.point) {
      const Point3 nearest = NearestToOrigin(*first);
      shown.push_back({nearest[0], nearest[1], nearest[2]});
    }
    for (std::size_t j = i + 1; j < 3; ++j) {
      const std::optional<Plane>& second = picture.planes[j].plane;
      if (!second) continue;
      const std::optional<Line3> line = MeetingLine(*first, *second);
      if (line && !picture.point) shown.push_back({line->point[0], line->point[1], line->point[2]});
    }
  }
  // Comes after the rows' remarks, so that they are read first, and after point_label is set.
  SayVerdict(picture, answer, planes);

  const std::vector<Range> ranges = FirstRanges(shown, 3);
  picture.box = {ranges[0], ranges[1], ranges[2]};
  std::vector<Point3> normals;
  for (DrawnPlane& drawn : picture.planes) {
    // A repeated plane keeps an empty polygon, and its normal is left out since it would add
    // nothing to the choice of turn.
    if (!drawn.plane || drawn.same_as != 0) continue;
    drawn.polygon = ClipPlane(*drawn.plane, picture.box);
    normals.push_back(drawn.plane->normal);
  }
  // Each pair's line once: a line two pairs share (three planes through one line) is one segment.
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = i + 1; j < 3; ++j) {
      const std::optional<Plane>& first = picture.planes[i].plane;
      const std::optional<Plane>& second = picture.planes[j].plane;
      if (!first || !second) continue;
      const std::optional<Line3> line = MeetingLine(*first, *second);
      // Parallel and coinciding pairs have no single line to draw.
      if (!line) continue;
      const std::optional<Segment3> segment = ClipLine3(*line, picture.box);
      if (!segment) continue;
      bool known = false;
      // Another pair can give the same line with its direction reversed and so its ends swapped.
      // For x = 0, y = 0, x + y = 0, pairs 1-2 and 1-3 run along (0, 0, 1) but 2-3 along (0, 0,
      // -1). The first pair found keeps the segment, and exact coordinates make plain equality
      // enough.
      for (const MeetingSegment& meeting : picture.meetings) {
        known = known || meeting.segment == *segment ||
                (meeting.segment.from == segment->to && meeting.segment.to == segment->from);
      }
      if (!known) {
        picture.meetings.push_back({static_cast<int>(i + 1), static_cast<int>(j + 1), *segment});
      }
    }
  }
  picture.first_turn = FirstTurn(normals);
  return picture;
}

std::string PlanesDescription(const PlanesPicture& picture) {
  std::string text;
  // The space after each sentence also separates the last one from the view sentence.
  for (const std::string& sentence : picture.sentences) text += sentence + " ";
  return text + Filled(texts::kPlanesViewSentence, {{"x_low", PlainNumber(picture.box[0].low)},
                                                    {"x_high", PlainNumber(picture.box[0].high)},
                                                    {"y_low", PlainNumber(picture.box[1].low)},
                                                    {"y_high", PlainNumber(picture.box[1].high)},
                                                    {"z_low", PlainNumber(picture.box[2].low)},
                                                    {"z_high", PlainNumber(picture.box[2].high)}});
}

}  // namespace solver::picture
