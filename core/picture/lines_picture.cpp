#include "core/picture/lines_picture.h"

#include "core/picture/picture_numbers.h"
#include "core/picture/picture_texts.h"
#include "core/picture/view_choice.h"

namespace solver::picture {
namespace {

using texts::Filled;

std::string RowText(int row) { return std::to_string(row); }

// Whether two lines are one: their rows (a, b, c) are proportional.
bool SameLine(const Line2& first, const Line2& second) {
  return (first.a * second.b - first.b * second.a).IsZero() &&
         (first.a * second.c - first.c * second.a).IsZero() &&
         (first.b * second.c - first.c * second.b).IsZero();
}

void Say(LinesPicture& picture, std::string words, std::string sentence) {
  picture.words.push_back(std::move(words));
  picture.sentences.push_back(std::move(sentence));
}

}  // namespace

LinesPicture MakeLinesPicture(const ExactSystem& system, const std::vector<std::string>& labels) {
  LinesPicture picture;
  for (int row = 1; row <= 2; ++row) {
    DrawnLine& drawn = picture.lines.emplace_back();
    drawn.row = row;
    drawn.label = labels.at(static_cast<std::size_t>(row - 1));
    const Line2 line{system.At(row, 1), system.At(row, 2), system.At(row, 3)};
    if (!line.a.IsZero() || !line.b.IsZero()) drawn.line = line;
  }
  const std::optional<Line2>& first = picture.lines[0].line;
  const std::optional<Line2>& second = picture.lines[1].line;
  // What a view of the lines shows: each line's point nearest the origin, and where it crosses
  // the axes, as a textbook draws a line, where that is not far out.
  std::vector<std::vector<Rational>> shown;
  for (const DrawnLine& drawn : picture.lines) {
    if (!drawn.line) continue;
    const Point2 nearest = NearestToOrigin(*drawn.line);
    shown.push_back({nearest.x, nearest.y});
    const Rational reach(kOriginReach);
    if (!drawn.line->a.IsZero() && !drawn.line->b.IsZero()) {
      const Rational x = drawn.line->c / drawn.line->a;
      const Rational y = drawn.line->c / drawn.line->b;
      if (!(x.Abs() > reach) && !(y.Abs() > reach)) {
        shown.push_back({x, Rational()});
        shown.push_back({Rational(), y});
      }
    }
  }

  if (first && second) {
    const Rational d = first->a * second->b - first->b * second->a;
    if (!d.IsZero()) {
      picture.kind = LinesCase::kPoint;
      picture.point = Point2{(first->c * second->b - first->b * second->c) / d,
                             (first->a * second->c - first->c * second->a) / d};
      picture.point_label = PointLabel({picture.point->x, picture.point->y});
      picture.sentences.push_back(
          Filled(texts::kLinesMeetSentence, {{"point", picture.point_label}}));
      shown = {{picture.point->x, picture.point->y}};
    } else if (SameLine(*first, *second)) {
      picture.kind = LinesCase::kSameLine;
      Say(picture, std::string(texts::kSameLineWords), std::string(texts::kSameLineSentence));
    } else {
      picture.kind = LinesCase::kParallel;
      Say(picture, std::string(texts::kParallelWords), std::string(texts::kParallelSentence));
    }
  } else {
    // An equation without a line says which points fit it; then what the two leave.
    bool contradiction = false;
    for (const DrawnLine& drawn : picture.lines) {
      if (drawn.line) continue;
      const bool none_fits = !system.At(drawn.row, 3).IsZero();
      contradiction = contradiction || none_fits;
      const std::vector<std::pair<std::string_view, std::string>> row = {
          {"row", RowText(drawn.row)}};
      Say(picture,
          Filled(none_fits ? texts::kNoLineNoPointWords : texts::kNoLineEveryPointWords, row),
          Filled(none_fits ? texts::kNoLineNoPointSentence : texts::kNoLineEveryPointSentence,
                 row));
    }
    if (contradiction) {
      picture.kind = LinesCase::kNoPoint;
      Say(picture, std::string(texts::kNoCommonPointWords),
          std::string(texts::kNoCommonPointSentence));
    } else if (first || second) {
      picture.kind = LinesCase::kPointsOfLine;
      const std::string& equation = picture.lines[first ? 0 : 1].label;
      Say(picture, std::string(texts::kPointsOfLineWords),
          Filled(texts::kPointsOfLineSentence, {{"equation", equation}}));
    } else {
      picture.kind = LinesCase::kEveryPoint;
      Say(picture, std::string(texts::kEveryPointWords), std::string(texts::kEveryPointSentence));
    }
  }
  const std::vector<Range> ranges = FirstRanges(shown, 2);
  picture.first_view = {ranges[0], ranges[1]};
  return picture;
}

std::string LinesDescription(const LinesPicture& picture, const View& view) {
  std::string text;
  for (const std::string& sentence : picture.sentences) text += sentence + " ";
  // The ranges as the ticks at their ends read, which are round, where the view's bounds, fitted
  // to a window, seldom are.
  const Rational step = TickStep(view);
  const std::vector<Rational> x = Ticks(view.x, step);
  const std::vector<Rational> y = Ticks(view.y, step);
  return text + Filled(texts::kLinesViewSentence, {{"x_low", PlainNumber(x.front())},
                                                   {"x_high", PlainNumber(x.back())},
                                                   {"y_low", PlainNumber(y.front())},
                                                   {"y_high", PlainNumber(y.back())}});
}

}  // namespace solver::picture
