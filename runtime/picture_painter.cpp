/*
 * Sends a picture to the painter for its kind, lines or planes, and holds the two colour sets they
 * draw with. PaintPicture and PictureDescription take the same area and look, and for lines both
 * rest on the same layout, so the words match the drawing.
 */
#include "runtime/picture_painter.h"

#include "runtime/lines_painter.h"
#include "runtime/planes_painter.h"

namespace solver::runtime {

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
  // Lightness runs from 0 for black to 1 for white; exactly 0.5 counts as light.
  return ground.lightnessF() < 0.5 ? DarkPictureColours() : LightPictureColours();
}

void PaintPicture(QPainter& painter, const QRectF& area, const picture::SystemPicture& picture,
                  const picture::Look& look, const PictureColours& colours) {
  // Saved and restored, so the caller's pen, font and hints survive.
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
  // Only lines are fitted to the area; otherwise the look's own view comes back unchanged.
  if (!picture.lines) return look.view;
  return LinesView(area, *picture.lines, look);
}

std::string PictureDescription(const QRectF& area, const picture::SystemPicture& picture,
                               const picture::Look& look) {
  if (picture.lines)
    return picture::LinesDescription(*picture.lines, ShownView(area, picture, look));
  if (picture.planes) return picture::PlanesDescription(*picture.planes);
  // With neither lines nor planes the text is empty, so a caller must say not_drawn itself.
  return {};
}

}  // namespace solver::runtime
