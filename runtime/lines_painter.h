#pragma once

#include <QPainter>
#include <QRectF>

#include "core/picture/lines_picture.h"
#include "core/picture/look.h"
#include "runtime/picture_painter.h"

namespace solver::runtime {

// Two lines on axes with a grid and round ticks, the common point, the words and the legend.
void PaintLines(QPainter& painter, const QRectF& area, const picture::LinesPicture& lines,
                const picture::Look& look, const PictureColours& colours);

// The part of the plane drawn into `area` once the words and labels have their room.
picture::View LinesView(const QRectF& area, const picture::LinesPicture& lines,
                        const picture::Look& look);

}  // namespace solver::runtime
