#include "runtime/picture_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/picture/picture_numbers.h"
#include "runtime/qt_text.h"

namespace solver::runtime {
namespace {

using picture::DrawnLine;
using picture::DrawnPlane;
using picture::LinesPicture;
using picture::PlanesPicture;
using picture::Point3;
using picture::Range;
using picture::View;

// The three equations' dash patterns, so that the lines are told apart without colour too.
constexpr std::array<Qt::PenStyle, 3> kDashes = {Qt::SolidLine, Qt::DashLine, Qt::DashDotLine};
// A plane's section is filled this opaque (of 255), so that the others show through it.
constexpr int kPlaneAlpha = 70;

// Sizes grow with the surface, so that a large file reads as a small window does.
double TextPixels(const QRectF& area) {
  return std::clamp(std::min(area.width(), area.height()) / 40.0, 11.0, 28.0);
}

QFont Face(double pixels, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(std::lround(pixels)));
  font.setBold(bold);
  return font;
}

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(colour, width, style);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// The words on top of the picture, one a line; gives the height they took.
double PaintWords(QPainter& painter, const QRectF& area, const std::vector<std::string>& words,
                  const PictureColours& colours, double pixels) {
  painter.setFont(Face(pixels, true));
  painter.setPen(colours.ink);
  const QFontMetricsF metrics(painter.font());
  double y = area.top() + pixels * 0.4;
  for (const std::string& line : words) {
    painter.drawText(QRectF(area.left(), y, area.width(), metrics.height()), Qt::AlignHCenter,
                     ToQString(line));
    y += metrics.height();
  }
  return y - area.top();
}

// A legend entry per equation: a stretch of its line (or a swatch of its plane) and its label.
struct LegendEntry {
  QString label;
  std::size_t colour = 0;
  bool plane = false;
};

double PaintLegend(QPainter& painter, const QPointF& at, const std::vector<LegendEntry>& entries,
                   const PictureColours& colours, double pixels) {
  painter.setFont(Face(pixels));
  const QFontMetricsF metrics(painter.font());
  const double sample = pixels * 2.5;
  double y = at.y();
  for (const LegendEntry& entry : entries) {
    const QColor& colour = colours.equations[entry.colour];
    const double middle = y + metrics.height() / 2;
    if (entry.plane) {
      QColor fill = colour;
      fill.setAlpha(kPlaneAlpha * 2);
      painter.setPen(Pen(colour, 1.5, kDashes[entry.colour]));
      painter.setBrush(fill);
      painter.drawRect(QRectF(at.x(), middle - pixels * 0.4, sample, pixels * 0.8));
      painter.setBrush(Qt::NoBrush);
    } else {
      painter.setPen(Pen(colour, 2.5, kDashes[entry.colour]));
      painter.drawLine(QPointF(at.x(), middle), QPointF(at.x() + sample, middle));
    }
    painter.setPen(colours.ink);
    painter.drawText(QPointF(at.x() + sample + pixels * 0.5, y + metrics.ascent()), entry.label);
    y += metrics.height();
  }
  return y - at.y();
}

void PaintPoint(QPainter& painter, const QPointF& at, const QString& label,
                const PictureColours& colours, double pixels, const QRectF& bounds) {
  painter.setPen(Pen(colours.ground, 1.5));
  painter.setBrush(colours.ink);
  painter.drawEllipse(at, pixels * 0.35, pixels * 0.35);
  painter.setBrush(Qt::NoBrush);
  painter.setFont(Face(pixels, true));
  const QFontMetricsF metrics(painter.font());
  const double width = metrics.horizontalAdvance(label);
  // Beside the point, turned back inward where it would leave the picture.
  double x = at.x() + pixels * 0.6;
  if (x + width > bounds.right()) x = at.x() - pixels * 0.6 - width;
  double y = at.y() - pixels * 0.5;
  if (y - metrics.ascent() < bounds.top()) y = at.y() + pixels * 0.5 + metrics.ascent();
  painter.setPen(colours.ink);
  painter.drawText(QPointF(x, y), label);
}

// Two lines.
struct PlaneLayout {
  QRectF plot;
  View view;
  double pixels = 12;
  double header = 0;
};

PlaneLayout LayOutPlane(const QRectF& area, const LinesPicture& lines, const picture::Look& look) {
  PlaneLayout layout;
  layout.pixels = TextPixels(area);
  const QFontMetricsF bold(Face(layout.pixels, true));
  const QFontMetricsF plain(Face(layout.pixels));
  layout.header = layout.pixels * 0.4 + bold.height() * static_cast<double>(lines.words.size()) +
                  plain.height() * 2 + layout.pixels * 0.6;
  // Room for the y labels on the left (as wide as a long one), the x labels below.
  const double left = plain.horizontalAdvance(QStringLiteral("−0,0005")) + layout.pixels;
  const double bottom = plain.height() + layout.pixels * 0.8;
  const double right = layout.pixels * 1.5;
  layout.plot = QRectF(area.left() + left, area.top() + layout.header,
                       std::max(area.width() - left - right, 1.0),
                       std::max(area.height() - layout.header - bottom, 1.0));
  layout.view = picture::FittedTo(look.view, static_cast<int>(std::lround(layout.plot.width())),
                                  static_cast<int>(std::lround(layout.plot.height())));
  return layout;
}

struct PlaneMap {
  const PlaneLayout& layout;
  double X(const Rational& x) const {
    const Range& r = layout.view.x;
    return layout.plot.left() + ((x - r.low) / r.Span()).NearestDouble() * layout.plot.width();
  }
  double Y(const Rational& y) const {
    const Range& r = layout.view.y;
    return layout.plot.bottom() - ((y - r.low) / r.Span()).NearestDouble() * layout.plot.height();
  }
};

void PaintLines(QPainter& painter, const QRectF& area, const LinesPicture& lines,
                const picture::Look& look, const PictureColours& colours) {
  const PlaneLayout layout = LayOutPlane(area, lines, look);
  const PlaneMap map{layout};
  const double pixels = layout.pixels;
  const QRectF& plot = layout.plot;
  const double words = PaintWords(painter, area, lines.words, colours, pixels);

  std::vector<LegendEntry> legend;
  for (const DrawnLine& drawn : lines.lines) {
    legend.push_back({ToQString(drawn.label), static_cast<std::size_t>(drawn.row - 1), false});
  }
  PaintLegend(painter, QPointF(plot.left(), area.top() + words), legend, colours, pixels);

  // The grid and the ticks: one round step for both axes, so that the grid is of squares.
  const Rational step = picture::TickStep(layout.view);
  const std::vector<Rational> x_ticks = picture::Ticks(layout.view.x, step);
  const std::vector<Rational> y_ticks = picture::Ticks(layout.view.y, step);
  painter.setPen(Pen(colours.grid, 1));
  for (const Rational& x : x_ticks)
    painter.drawLine(QPointF(map.X(x), plot.top()), QPointF(map.X(x), plot.bottom()));
  for (const Rational& y : y_ticks)
    painter.drawLine(QPointF(plot.left(), map.Y(y)), QPointF(plot.right(), map.Y(y)));
  painter.setPen(Pen(colours.ink, 1));
  painter.drawRect(plot);

  // The axes through the origin, or along the edges where it is out of view.
  const double axis_y = layout.view.y.Holds(Rational()) ? map.Y(Rational()) : plot.bottom();
  const double axis_x = layout.view.x.Holds(Rational()) ? map.X(Rational()) : plot.left();
  painter.setPen(Pen(colours.ink, 1.6));
  painter.drawLine(QPointF(plot.left(), axis_y), QPointF(plot.right(), axis_y));
  painter.drawLine(QPointF(axis_x, plot.bottom()), QPointF(axis_x, plot.top()));
  painter.setFont(Face(pixels * 1.1, true));
  painter.drawText(QPointF(plot.right() - pixels * 0.9, axis_y - pixels * 0.4),
                   QStringLiteral("x"));
  painter.drawText(QPointF(axis_x + pixels * 0.4, plot.top() + pixels * 1.1), QStringLiteral("y"));

  painter.setFont(Face(pixels));
  const QFontMetricsF metrics(painter.font());
  for (const Rational& x : x_ticks) {
    const QString label = ToQString(picture::PlainNumber(x));
    const double width = metrics.horizontalAdvance(label);
    painter.drawText(QPointF(map.X(x) - width / 2, plot.bottom() + metrics.ascent() + 4), label);
  }
  for (const Rational& y : y_ticks) {
    const QString label = ToQString(picture::PlainNumber(y));
    const double width = metrics.horizontalAdvance(label);
    painter.drawText(QPointF(plot.left() - width - 5, map.Y(y) + metrics.ascent() / 2 - 1), label);
  }

  // The lines: a line twice over is drawn once, in the first one's pattern.
  painter.save();
  painter.setClipRect(plot);
  for (const DrawnLine& drawn : lines.lines) {
    if (!drawn.line) continue;
    if (drawn.row == 2 && lines.kind == picture::LinesCase::kSameLine) continue;
    const std::optional<picture::Segment2> segment = picture::ClipLine(*drawn.line, layout.view);
    if (!segment) continue;
    const std::size_t k = static_cast<std::size_t>(drawn.row - 1);
    painter.setPen(Pen(colours.equations[k], 2.5, kDashes[k]));
    painter.drawLine(QPointF(map.X(segment->from.x), map.Y(segment->from.y)),
                     QPointF(map.X(segment->to.x), map.Y(segment->to.y)));
  }
  painter.restore();
  if (lines.point && layout.view.x.Holds(lines.point->x) && layout.view.y.Holds(lines.point->y)) {
    PaintPoint(painter, QPointF(map.X(lines.point->x), map.Y(lines.point->y)),
               ToQString(lines.point_label), colours, pixels, plot);
  }
}

// Three planes.
struct SpaceMap {
  const PlanesPicture& planes;
  picture::Turn turn;
  QPointF centre;
  double scale = 1;

  // A coordinate of the box, brought to [−1; 1] about its middle.
  static double Unit(const Rational& value, const Range& range) {
    return ((value - range.Middle()) / (range.Span() / Rational(2))).NearestDouble();
  }
  picture::Projected Project(const Point3& point) const {
    return picture::Project(turn, Unit(point[0], planes.box[0]), Unit(point[1], planes.box[1]),
                            Unit(point[2], planes.box[2]));
  }
  QPointF At(const Point3& point) const {
    const picture::Projected p = Project(point);
    return {centre.x() + scale * p.right, centre.y() - scale * p.up};
  }
};

Point3 Corner(const PlanesPicture& planes, int mask) {
  Point3 corner;
  for (std::size_t k = 0; k < 3; ++k) {
    corner[k] = (mask >> k) & 1 ? planes.box[k].high : planes.box[k].low;
  }
  return corner;
}

void PaintPlanes(QPainter& painter, const QRectF& area, const PlanesPicture& planes,
                 const picture::Look& look, const PictureColours& colours) {
  const double pixels = TextPixels(area);
  const double words = PaintWords(painter, area, planes.words, colours, pixels);
  std::vector<LegendEntry> legend;
  for (const DrawnPlane& drawn : planes.planes) {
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
  map.scale = std::min(plot.width() / 2 / half_width, plot.height() / 2 / half_height) *
              std::pow(2.0, look.zoom);

  painter.save();
  painter.setClipRect(area);
  painter.setPen(Pen(colours.grid, 1.2));
  for (int mask = 0; mask < 8; ++mask) {
    for (int k = 0; k < 3; ++k) {
      if (mask & (1 << k)) continue;
      painter.drawLine(map.At(Corner(planes, mask)), map.At(Corner(planes, mask | (1 << k))));
    }
  }

  // The sections, the farthest first; each translucent, so that what lies behind shows.
  std::vector<const DrawnPlane*> drawn;
  for (const DrawnPlane& plane : planes.planes) {
    if (!plane.polygon.empty()) drawn.push_back(&plane);
  }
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
    painter.setPen(Pen(colours.equations[k], 1.5, kDashes[k]));
    painter.setBrush(fill);
    painter.drawPolygon(polygon);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(Pen(colours.ink, 2.2));
  for (const picture::MeetingSegment& meeting : planes.meetings) {
    painter.drawLine(map.At(meeting.segment.from), map.At(meeting.segment.to));
  }

  // The axes along the box's edges from its least corner, each named at its far end with the
  // bound it reaches there.
  const Point3 least = Corner(planes, 0);
  const char* const names[] = {"x", "y", "z"};
  painter.setFont(Face(pixels, true));
  for (int k = 0; k < 3; ++k) {
    const Point3 end = Corner(planes, 1 << k);
    painter.setPen(Pen(colours.ink, 1.6));
    painter.drawLine(map.At(least), map.At(end));
    const QPointF at = map.At(end);
    const std::string label =
        std::string(names[k]) + " = " + picture::PlainNumber(end[static_cast<std::size_t>(k)]);
    painter.drawText(at + QPointF(pixels * 0.3, -pixels * 0.3), ToQString(label));
  }
  painter.setFont(Face(pixels));
  const std::string corner = "(" + picture::PlainNumber(least[0]) + "; " +
                             picture::PlainNumber(least[1]) + "; " +
                             picture::PlainNumber(least[2]) + ")";
  painter.drawText(map.At(least) + QPointF(-pixels * 2, pixels * 1.2), ToQString(corner));
  painter.restore();
  if (planes.point) {
    PaintPoint(painter, map.At(*planes.point), ToQString(planes.point_label), colours, pixels,
               area);
  }
}

}  // namespace

PictureColours LightPictureColours() {
  return {QColor(0xff, 0xff, 0xff),
          QColor(0x20, 0x20, 0x20),
          QColor(0xd0, 0xd4, 0xda),
          {QColor(0x1f, 0x5f, 0xbf), QColor(0xc0, 0x39, 0x2b), QColor(0x1e, 0x84, 0x49)}};
}

PictureColours DarkPictureColours() {
  return {QColor(0x1e, 0x1f, 0x22),
          QColor(0xe8, 0xe8, 0xe8),
          QColor(0x48, 0x4c, 0x52),
          {QColor(0x6f, 0xa8, 0xff), QColor(0xff, 0x7b, 0x6b), QColor(0x5f, 0xd3, 0x8f)}};
}

PictureColours PictureColoursOn(const QColor& ground) {
  return ground.lightnessF() < 0.5 ? DarkPictureColours() : LightPictureColours();
}

void PaintPicture(QPainter& painter, const QRectF& area, const picture::SystemPicture& picture,
                  const picture::Look& look, const PictureColours& colours) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(area, colours.ground);
  if (picture.lines) PaintLines(painter, area, *picture.lines, look, colours);
  if (picture.planes) PaintPlanes(painter, area, *picture.planes, look, colours);
  painter.restore();
}

picture::View ShownView(const QRectF& area, const picture::SystemPicture& picture,
                        const picture::Look& look) {
  if (!picture.lines) return look.view;
  return LayOutPlane(area, *picture.lines, look).view;
}

std::string PictureDescription(const QRectF& area, const picture::SystemPicture& picture,
                               const picture::Look& look) {
  if (picture.lines)
    return picture::LinesDescription(*picture.lines, ShownView(area, picture, look));
  if (picture.planes) return picture::PlanesDescription(*picture.planes);
  return {};
}

}  // namespace solver::runtime
