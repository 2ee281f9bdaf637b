#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "runtime/picture_painter.h"

namespace solver::runtime {

// What the pictures of lines and of planes draw alike: sizes, faces and pens, the words on top,
// the legend of the equations, the common point.

// The three equations' dash patterns, so that the lines are told apart without colour too.
inline constexpr std::array<Qt::PenStyle, 3> kDashes = {Qt::SolidLine, Qt::DashLine,
                                                        Qt::DashDotLine};
// A plane's section is filled this opaque (of 255), so that the others show through it.
inline constexpr int kPlaneAlpha = 70;

// Sizes grow with the surface, so that a large file reads as a small window does.
double TextPixels(const QRectF& area);
QFont PictureFace(double pixels, bool bold = false);
QPen PicturePen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine);

// The words on top of the picture, one a line; gives the height they took.
double PaintWords(QPainter& painter, const QRectF& area, const std::vector<std::string>& words,
                  const PictureColours& colours, double pixels);

// A legend entry per equation: a stretch of its line (or a swatch of its plane) and its label.
struct LegendEntry {
  QString label;
  std::size_t colour = 0;
  bool plane = false;
};
// Gives the height the legend took.
double PaintLegend(QPainter& painter, const QPointF& at, const std::vector<LegendEntry>& entries,
                   const PictureColours& colours, double pixels);

// The common point, marked and labelled beside it, inside `bounds`.
void PaintPoint(QPainter& painter, const QPointF& at, const QString& label,
                const PictureColours& colours, double pixels, const QRectF& bounds);

}  // namespace solver::runtime
