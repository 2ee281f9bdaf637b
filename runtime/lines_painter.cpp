/*
 * Draws lines on a plane with axes, grid, labels, legend and words. PaintLines has LayOutPlane
 * reserve the margins and fit the look's view to what remains, then turns exact coordinates into
 * pixels through PlaneMap. It paints from back to front: words and legend, grid, axes, tick
 * labels, clipped lines, and the common point last. LinesView runs the same layout without
 * painting, so that a caller can learn the ranges a drawing into that area would show.
 */
#include "runtime/lines_painter.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/picture/picture_numbers.h"
#include "runtime/picture_strokes.h"
#include "runtime/qt_text.h"

namespace solver::runtime {
namespace {

using picture::DrawnLine;
using picture::LinesPicture;
using picture::Range;
using picture::View;

struct PlaneLayout {
  QRectF plot;
  View view;
  double pixels = 12;
  double header = 0;
};

// Margins follow from the text size, which follows from the area, so the same area, lines and look
// give the same view to PaintLines and LinesView.
PlaneLayout LayOutPlane(const QRectF& area, const LinesPicture& lines, const picture::Look& look) {
  PlaneLayout layout;
  layout.pixels = TextPixels(area);
  const QFontMetricsF bold(PictureFace(layout.pixels, true));
  const QFontMetricsF plain(PictureFace(layout.pixels));
  // One bold row for each of the words, two plain rows for the legend, and one letter size of
  // padding split 0.4 above and 0.6 below.
  layout.header = layout.pixels * 0.4 + bold.height() * static_cast<double>(lines.words.size()) +
                  plain.height() * 2 + layout.pixels * 0.6;
  // Room for the y labels on the left (as wide as a long one), the x labels below.
  const double left = plain.horizontalAdvance(QStringLiteral("−0,0005")) + layout.pixels;
  const double bottom = plain.height() + layout.pixels * 0.8;
  const double right = layout.pixels * 1.5;
  layout.plot = QRectF(area.left() + left, area.top() + layout.header,
                       std::max(area.width() - left - right, 1.0),
                       std::max(area.height() - layout.header - bottom, 1.0));
  // Fitted to the plot's size, not the area's: the margins must be settled before this.
  layout.view = picture::FittedTo(look.view, static_cast<int>(std::lround(layout.plot.width())),
                                  static_cast<int>(std::lround(layout.plot.height())));
  return layout;
}

// Holds a reference, so the layout must outlive the map.
struct PlaneMap {
  const PlaneLayout& layout;
  double X(const Rational& x) const {
    const Range& r = layout.view.x;
    // Exact until the final ratio is rounded to a double: with x from -5 to 5, x = 0 gives 0.5,
    // the middle of the plot.
    return layout.plot.left() + ((x - r.low) / r.Span()).NearestDouble() * layout.plot.width();
  }
  double Y(const Rational& y) const {
    const Range& r = layout.view.y;
    // Pixels grow downwards while y grows upwards, hence the subtraction from the bottom: with y
    // from 0 to 10, y = 2.5 lies a quarter of the height above it.
    return layout.plot.bottom() - ((y - r.low) / r.Span()).NearestDouble() * layout.plot.height();
  }
};

}  // namespace

void PaintLines(QPainter& painter, const QRectF& area, const LinesPicture& lines,
                const picture::Look& look, const PictureColours& colours) {
  const PlaneLayout layout = LayOutPlane(area, lines, look);
  const PlaneMap map{layout};
  const double pixels = layout.pixels;
  const QRectF& plot = layout.plot;
  // The height the words took; the legend starts right below it.
  const double words = PaintWords(painter, area, lines.words, colours, pixels);

  std::vector<LegendEntry> legend;
  for (const DrawnLine& drawn : lines.lines) {
    // Rows count from 1, colours and dashes from 0.
    legend.push_back({ToQString(drawn.label), static_cast<std::size_t>(drawn.row - 1), false});
  }
  PaintLegend(painter, QPointF(plot.left(), area.top() + words), legend, colours, pixels);

  // The grid and the ticks: one round step for both axes, so that the grid is of squares.
  const Rational step = picture::TickStep(layout.view);
  const std::vector<Rational> x_ticks = picture::Ticks(layout.view.x, step);
  const std::vector<Rational> y_ticks = picture::Ticks(layout.view.y, step);
  painter.setPen(PicturePen(colours.grid, 1));
  for (const Rational& x : x_ticks)
    painter.drawLine(QPointF(map.X(x), plot.top()), QPointF(map.X(x), plot.bottom()));
  for (const Rational& y : y_ticks)
    painter.drawLine(QPointF(plot.left(), map.Y(y)), QPointF(plot.right(), map.Y(y)));
  painter.setPen(PicturePen(colours.ink, 1));
  painter.drawRect(plot);

  // The axes through the origin, or along the edges where it is out of view.
  const double axis_y = layout.view.y.Holds(Rational()) ? map.Y(Rational()) : plot.bottom();
  // The vertical axis stands at x = 0, so it is the x range that decides whether it is in view.
  const double axis_x = layout.view.x.Holds(Rational()) ? map.X(Rational()) : plot.left();
  painter.setPen(PicturePen(colours.ink, 1.6));
  painter.drawLine(QPointF(plot.left(), axis_y), QPointF(plot.right(), axis_y));
  painter.drawLine(QPointF(axis_x, plot.bottom()), QPointF(axis_x, plot.top()));
  painter.setFont(PictureFace(pixels * 1.1, true));
  painter.drawText(QPointF(plot.right() - pixels * 0.9, axis_y - pixels * 0.4),
                   QStringLiteral("x"));
  painter.drawText(QPointF(axis_x + pixels * 0.4, plot.top() + pixels * 1.1), QStringLiteral("y"));

  painter.setFont(PictureFace(pixels));
  const QFontMetricsF metrics(painter.font());
  for (const Rational& x : x_ticks) {
    const QString label = ToQString(picture::PlainNumber(x));
    const double width = metrics.horizontalAdvance(label);
    painter.drawText(QPointF(map.X(x) - width / 2, plot.bottom() + metrics.ascent() + 4), label);
  }
  for (const Rational& y : y_ticks) {
    const QString label = ToQString(picture::PlainNumber(y));
    const double width = metrics.horizontalAdvance(label);
    // Ends 5 units left of the frame whatever the label's width, so the numbers line up on the
    // right.
    painter.drawText(QPointF(plot.left() - width - 5, map.Y(y) + metrics.ascent() / 2 - 1), label);
  }

  // The lines: a line twice over is drawn once, in the first one's pattern.
  painter.save();
  // Keeps the thick pen inside the frame; the restore below lifts the clip before the point and
  // its label are drawn.
  painter.setClipRect(plot);
  for (const DrawnLine& drawn : lines.lines) {
    // An equation that gives no line is skipped here, though the legend has listed it.
    if (!drawn.line) continue;
    if (drawn.row == 2 && lines.kind == picture::LinesCase::kSameLine) continue;
    const std::optional<picture::Segment2> segment = picture::ClipLine(*drawn.line, layout.view);
    // Nothing to draw when no part of the line is in view.
    if (!segment) continue;
    const std::size_t k = static_cast<std::size_t>(drawn.row - 1);
    painter.setPen(PicturePen(colours.equations[k], 2.5, kDashes[k]));
    painter.drawLine(QPointF(map.X(segment->from.x), map.Y(segment->from.y)),
                     QPointF(map.X(segment->to.x), map.Y(segment->to.y)));
  }
  painter.restore();
  if (lines.point && layout.view.x.Holds(lines.point->x) && layout.view.y.Holds(lines.point->y)) {
    PaintPoint(painter, QPointF(map.X(lines.point->x), map.Y(lines.point->y)),
               ToQString(lines.point_label), colours, pixels, plot);
  }
}

View LinesView(const QRectF& area, const LinesPicture& lines, const picture::Look& look) {
  return LayOutPlane(area, lines, look).view;
}

}  // namespace solver::runtime
