#pragma once

#include <QPainter>
#include <QRectF>

#include "core/picture/look.h"
#include "core/picture/planes_picture.h"
#include "runtime/picture_painter.h"

namespace solver::runtime {

// Three planes' sections of their box, turned and zoomed as `look` says, the box and its axes,
// the lines where pairs meet, the common point, the words and the legend.
void PaintPlanes(QPainter& painter, const QRectF& area, const picture::PlanesPicture& planes,
                 const picture::Look& look, const PictureColours& colours);

}  // namespace solver::runtime
