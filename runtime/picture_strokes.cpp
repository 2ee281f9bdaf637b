/*
 * Paints the parts that pictures share, each function taking the painter and the text size in
 * pixels and leaving its own font, pen and brush set behind it. A caller works out one size with
 * TextPixels and passes it to the rest, so that text, swatches and gaps scale together. PaintWords
 * and PaintLegend return the height they used, which lets the caller stack the next block below.
 */
#include "runtime/picture_strokes.h"

#include <QFontMetricsF>
#include <algorithm>

#include "runtime/qt_text.h"

namespace solver::runtime {

// A fortieth of the shorter side, held between 11 and 28: 800 by 640 gives 16, a shorter side
// under 440 stays at 11 and one over 1120 at 28.
double TextPixels(const QRectF& area) {
  return std::clamp(std::min(area.width(), area.height()) / 40.0, 11.0, 28.0);
}

QFont PictureFace(double pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(std::lround(pixels)));
  font.setBold(bold);
  return font;
}

QPen PicturePen(const QColor& colour, double width, Qt::PenStyle style) {
  QPen pen(colour, width, style);
  // Qt's default square cap would lengthen every dash by half the pen's width at both ends and
  // narrow the gaps.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

double PaintWords(QPainter& painter, const QRectF& area, const std::vector<std::string>& words,
                  const PictureColours& colours, double pixels) {
  painter.setFont(PictureFace(pixels, true));
  painter.setPen(colours.ink);
  const QFontMetricsF metrics(painter.font());
  double y = area.top() + pixels * 0.4;
  for (const std::string& line : words) {
    painter.drawText(QRectF(area.left(), y, area.width(), metrics.height()), Qt::AlignHCenter,
                     ToQString(line));
    y += metrics.height();
  }
  // Includes the gap above the first line, so an empty list still takes 0.4 of the text size.
  return y - area.top();
}

double PaintLegend(QPainter& painter, const QPointF& at, const std::vector<LegendEntry>& entries,
                   const PictureColours& colours, double pixels) {
  painter.setFont(PictureFace(pixels));
  const QFontMetricsF metrics(painter.font());
  const double sample = pixels * 2.5;
  double y = at.y();
  for (const LegendEntry& entry : entries) {
    // The index is not checked: entry.colour counts from 0 and must stay below 3, the size of
    // kDashes.
    const QColor& colour = colours.equations[entry.colour];
    const double middle = y + metrics.height() / 2;
    if (entry.plane) {
      QColor fill = colour;
      fill.setAlpha(kPlaneAlpha * 2);
      painter.setPen(PicturePen(colour, 1.5, kDashes[entry.colour]));
      painter.setBrush(fill);
      painter.drawRect(QRectF(at.x(), middle - pixels * 0.4, sample, pixels * 0.8));
      painter.setBrush(Qt::NoBrush);
    } else {
      painter.setPen(PicturePen(colour, 2.5, kDashes[entry.colour]));
      painter.drawLine(QPointF(at.x(), middle), QPointF(at.x() + sample, middle));
    }
    painter.setPen(colours.ink);
    // Drawing at a point places the baseline there, so the ascent is added to the row's top.
    painter.drawText(QPointF(at.x() + sample + pixels * 0.5, y + metrics.ascent()), entry.label);
    y += metrics.height();
  }
  return y - at.y();
}

void PaintPoint(QPainter& painter, const QPointF& at, const QString& label,
                const PictureColours& colours, double pixels, const QRectF& bounds) {
  painter.setPen(PicturePen(colours.ground, 1.5));
  painter.setBrush(colours.ink);
  painter.drawEllipse(at, pixels * 0.35, pixels * 0.35);
  painter.setBrush(Qt::NoBrush);
  painter.setFont(PictureFace(pixels, true));
  const QFontMetricsF metrics(painter.font());
  const double width = metrics.horizontalAdvance(label);
  // Beside the point, turned back inward where it would leave the picture.
  double x = at.x() + pixels * 0.6;
  // With size 16, a point at 780, a label 40 wide and a right bound of 800, 789.6 + 40 passes the
  // bound, so the label starts at 730.4.
  if (x + width > bounds.right()) x = at.x() - pixels * 0.6 - width;
  double y = at.y() - pixels * 0.5;
  // y is a baseline, so the label's top is y less the ascent; below the point the ascent is added
  // back to clear the dot.
  if (y - metrics.ascent() < bounds.top()) y = at.y() + pixels * 0.5 + metrics.ascent();
  painter.setPen(colours.ink);
  painter.drawText(QPointF(x, y), label);
}

}  // namespace solver::runtime
