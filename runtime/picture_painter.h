#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <array>
#include <string>

#include "core/picture/look.h"
#include "core/picture/system_picture.h"

namespace solver::runtime {

// The colours of a picture: its ground, its text and axes, its grid, and one colour for each
// equation's line or plane (told apart by their dash patterns too).
struct PictureColours {
  QColor ground;
  QColor ink;
  QColor grid;
  std::array<QColor, 3> equations;
};

// For a file or a light desktop, and for a dark one.
PictureColours LightPictureColours();
PictureColours DarkPictureColours();
// The pair that suits a ground of this colour.
PictureColours PictureColoursOn(const QColor& ground);

// Draws the picture as seen in `look` into `area`: for two lines the axes, grid and ticks, the
// lines, the common point and the words; for three planes the box, its axes, the planes'
// sections, the lines where pairs meet, the point and the words. Every shape is drawn as a vector
// shape and every text as text, so that an SVG of it keeps them so.
void PaintPicture(QPainter& painter, const QRectF& area, const picture::SystemPicture& picture,
                  const picture::Look& look, const PictureColours& colours);

// The part of the plane the lines are drawn in, once `area` has room for the words and labels:
// what the description of a shown picture speaks of.
picture::View ShownView(const QRectF& area, const picture::SystemPicture& picture,
                        const picture::Look& look);

// What the picture shows, in words, as drawn into `area`: the answer, then the ranges in view.
std::string PictureDescription(const QRectF& area, const picture::SystemPicture& picture,
                               const picture::Look& look);

}  // namespace solver::runtime
