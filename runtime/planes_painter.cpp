/*
 * Paints a box in space with the planes that cut it, from the top of the area down: words, legend,
 * then the plot in what is left. Exact coordinates go through SpaceMap, which scales them to the
 * box, turns them and places them in pixels. What is painted later covers what came before, so the
 * order runs from box edges through sections, meeting lines and axes to the common point.
 */
#include "runtime/planes_painter.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/picture/picture_numbers.h"
#include "runtime/picture_strokes.h"
#include "runtime/qt_text.h"

namespace solver::runtime {
namespace {

using picture::DrawnPlane;
using picture::PlanesPicture;
using picture::Point3;
using picture::Range;

// Project gives turned coordinates without the scale; At adds scale and centre. That is why the
// box can be measured with Project before the scale is known, while At is of use only afterwards.
struct SpaceMap {
  const PlanesPicture& planes;
  picture::Turn turn;
  QPointF centre;
  double scale = 1;

  // A coordinate of the box, brought to [−1; 1] about its middle.
  static double Unit(const Rational& value, const Range& range) {
    // The arithmetic stays exact until the last step. In a range from 2 to 10 the value 8 gives (8
    // − 6) / 4 = 0.5. The span is a divisor and must not be zero.
    return ((value - range.Middle()) / (range.Span() / Rational(2))).NearestDouble();
  }
  // Each axis is scaled by its own range, so the box is drawn as a cube whatever its proportions.
  picture::Projected Project(const Point3& point) const {
    return picture::Project(turn, Unit(point[0], planes.box[0]), Unit(point[1], planes.box[1]),
                            Unit(point[2], planes.box[2]));
  }
  QPointF At(const Point3& point) const {
    const picture::Projected p = Project(point);
    // Pixel rows grow downward, so up is subtracted.
    return {centre.x() + scale * p.right, centre.y() - scale * p.up};
  }
};

Point3 Corner(const PlanesPicture& planes, int mask) {
  Point3 corner;
  for (std::size_t k = 0; k < 3; ++k) {
    // Bit k of the mask picks the high bound of axis k: mask 5 is high x, low y, high z, and mask
    // 0 is the least corner.
    corner[k] = (mask >> k) & 1 ? planes.box[k].high : planes.box[k].low;
  }
  return corner;
}

}  // namespace

void PaintPlanes(QPainter& painter, const QRectF& area, const PlanesPicture& planes,
                 const picture::Look& look, const PictureColours& colours) {
  const double pixels = TextPixels(area);
  const double words = PaintWords(painter, area, planes.words, colours, pixels);
  std::vector<LegendEntry> legend;
  for (const DrawnPlane& drawn : planes.planes) {
    // A non-zero same_as takes the row's place, so the entry shares that equation's colour and
    // dashes. Rows count from 1 and colours from 0: row 3 gives index 2.
    const int colour = drawn.same_as != 0 ? drawn.same_as : drawn.row;
    legend.push_back({ToQString(drawn.label), static_cast<std::size_t>(colour - 1), true});
  }
  const double legend_height = PaintLegend(
      painter, QPointF(area.left() + pixels, area.top() + words), legend, colours, pixels);
  const QRectF plot =
      area.adjusted(pixels * 2, words + legend_height + pixels, -pixels * 2, -pixels * 2);

  // The box's corners on the picture, fitted to the space left, then zoomed.
  SpaceMap map{planes, look.turn, plot.center(), 1};
  double half_width = 0;
  double half_height = 0;
  for (int mask = 0; mask < 8; ++mask) {
    const picture::Projected p = map.Project(Corner(planes, mask));
    half_width = std::max(half_width, std::abs(p.right));
    half_height = std::max(half_height, std::abs(p.up));
  }
  // The tighter direction decides. A plot of 600 by 400 with half extents 1.5 and 1.6 allows 200
  // and 125, so 125 is taken; zoom 1 doubles it to 250 and zoom −1 halves it.
  map.scale = std::min(plot.width() / 2 / half_width, plot.height() / 2 / half_height) *
              std::pow(2.0, look.zoom);

  // A zoomed box can outgrow the area, so drawing is clipped until the restore below, which also
  // brings back the earlier pen, brush and font.
  painter.save();
  painter.setClipRect(area);
  painter.setPen(PicturePen(colours.grid, 1.2));
  for (int mask = 0; mask < 8; ++mask) {
    for (int k = 0; k < 3; ++k) {
      // Edges run only from a clear bit to a set one, so each of the 12 is drawn once, not from
      // both ends.
      if (mask & (1 << k)) continue;
      painter.drawLine(map.At(Corner(planes, mask)), map.At(Corner(planes, mask | (1 << k))));
    }
  }

  // The sections, the farthest first; each translucent, so that what lies behind shows.
  std::vector<const DrawnPlane*> drawn;
  for (const DrawnPlane& plane : planes.planes) {
    // An empty polygon has nothing to draw and would make depth divide by zero; its legend entry
    // stays.
    if (!plane.polygon.empty()) drawn.push_back(&plane);
  }
  // One mean depth stands for the whole section, so sections that cross are still ordered as
  // wholes. A smaller depth is farther and is painted earlier.
  const auto depth = [&map](const DrawnPlane* plane) {
    double sum = 0;
    for (const Point3& corner : plane->polygon) sum += map.Project(corner).depth;
    return sum / static_cast<double>(plane->polygon.size());
  };
  const auto farther = [&depth](const DrawnPlane* a, const DrawnPlane* b) {
    return depth(a) < depth(b);
  };
  std::sort(drawn.begin(), drawn.end(), farther);
  for (const DrawnPlane* plane : drawn) {
    const std::size_t k = static_cast<std::size_t>(plane->row - 1);
    QPolygonF polygon;
    for (const Point3& corner : plane->polygon) polygon << map.At(corner);
    QColor fill = colours.equations[k];
    fill.setAlpha(kPlaneAlpha);
    painter.setPen(PicturePen(colours.equations[k], 1.5, kDashes[k]));
    painter.setBrush(fill);
    painter.drawPolygon(polygon);
  }
  painter.setBrush(Qt::NoBrush);
  // Drawn after all the sections, so that no translucent fill tints these lines.
  painter.setPen(PicturePen(colours.ink, 2.2));
  for (const picture::MeetingSegment& meeting : planes.meetings) {
    painter.drawLine(map.At(meeting.segment.from), map.At(meeting.segment.to));
  }

  // The axes along the box's edges from its least corner, each named at its far end with the
  // bound it reaches there.
  const Point3 least = Corner(planes, 0);
  const char* const names[] = {"x", "y", "z"};
  painter.setFont(PictureFace(pixels, true));
  for (int k = 0; k < 3; ++k) {
    const Point3 end = Corner(planes, 1 << k);
    painter.setPen(PicturePen(colours.ink, 1.6));
    painter.drawLine(map.At(least), map.At(end));
    const QPointF at = map.At(end);
    const std::string label =
        std::string(names[k]) + " = " + picture::PlainNumber(end[static_cast<std::size_t>(k)]);
    painter.drawText(at + QPointF(pixels * 0.3, -pixels * 0.3), ToQString(label));
  }
  painter.setFont(PictureFace(pixels));
  const std::string corner = "(" + picture::PlainNumber(least[0]) + "; " +
                             picture::PlainNumber(least[1]) + "; " +
                             picture::PlainNumber(least[2]) + ")";
  painter.drawText(map.At(least) + QPointF(-pixels * 2, pixels * 1.2), ToQString(corner));
  painter.restore();
  // Painted outside the clip, with the whole area as bounds, so the label may turn back over the
  // words or the legend's space.
  if (planes.point) {
    PaintPoint(painter, map.At(*planes.point), ToQString(planes.point_label), colours, pixels,
               area);
  }
}

}  // namespace solver::runtime
