/*
 * Writes a picture to SVG, PNG or PDF with the painter that the window uses, in the light colours.
 * WritePictureFile settles the format and checks the target, builds the whole file in memory and
 * only then hands the bytes to WriteFileAtomically. WriteWorkingPdfFile instead passes a drawing
 * function to WritePdfFile, which owns the pages. WritePictureWithoutDisplay starts an offscreen
 * application around WritePictureFile.
 */
#include "runtime/picture_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPainter>
#include <optional>
#include <string>

#include "core/picture/picture_format.h"
#include "core/picture/picture_texts.h"
#include "runtime/offscreen_application.h"
#include "runtime/pdf_pages.h"
#include "runtime/picture_painter.h"
#include "runtime/picture_without_display.h"
#include "runtime/qt_text.h"
#include "runtime/svg_writer.h"
#include "runtime/text_files.h"

namespace solver::runtime {

QImage PictureImage(const picture::SystemPicture& picture, const picture::Look& look, QSize size,
                    double scale) {
  // For a size of 800 by 600 and a scale of 2 the image has 1600 by 1200 pixels, while the ratio
  // set below keeps the painter's coordinates at 800 by 600.
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  QPainter painter(&image);
  // A new QImage holds uninitialised pixels; PaintPicture fills the area with the ground before it
  // draws.
  PaintPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture, look, LightPictureColours());
  return image;
}

FileProblem WritePictureFile(const picture::SystemPicture& picture, const picture::Look& look,
                             const QString& path, QSize size) {
  const std::optional<picture::PictureFormat> format = picture::PictureFormatOf(ToUtf8(path));
  if (!format) return FileProblem::kOther;
  // A name that cannot be written is refused before anything is drawn.
  if (const FileProblem problem = ReplaceableFile(path); problem != FileProblem::kNone) {
    return problem;
  }
  // Described for the same rectangle as is drawn below, so the ranges in words match the picture.
  const QString description =
      ToQString(PictureDescription(QRectF(QPointF(0, 0), QSizeF(size)), picture, look));
  QByteArray bytes;
  if (*format == picture::PictureFormat::kSvg) {
    const auto draw = [&](QPainter& painter) {
      PaintPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture, look,
                   LightPictureColours());
    };
    const std::optional<QByteArray> svg =
        SvgBytes(size, ToQString(picture::texts::kWindowTitle), description, draw);
    if (!svg) return FileProblem::kOther;
    bytes = *svg;
  } else {
    QImage image = PictureImage(picture, look, size);
    // Must be set before the save, which writes it into the PNG.
    image.setText(QStringLiteral("Description"), description);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return FileProblem::kOther;
  }
  return WriteFileAtomically(path, bytes);
}

FileProblem WriteWorkingPdfFile(const QString& path, const QString& title, const QString& text,
                                const picture::SystemPicture& picture) {
  // Captures by reference, which holds because WritePdfFile calls it before returning.
  const auto draw = [&](PdfPages& pages) {
    DrawTextLines(pages, text);
    pages.NewPage();
    // On A4 the body is about 481.6 points wide, which makes the picture about 361.2 high.
    const QRectF body = pages.Body();
    // The picture at its proportions of 4 to 3, across the page's width.
    const QRectF area(body.left(), body.top(), body.width(), body.width() * 3 / 4);
    QPainter& painter = pages.Painter();
    if (picture.lines || picture.planes) {
      PaintPicture(painter, area, picture, picture::FirstLook(picture), LightPictureColours());
    } else {
      painter.setFont(PdfPages::Font(PdfPages::Face::kSans, 11));
      painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       ToQString(picture.not_drawn));
    }
  };
  return WritePdfFile(path, title, {}, draw);
}

FileProblem WritePictureWithoutDisplay(const picture::SystemPicture& picture, std::string_view path,
                                       int width, int height, std::string_view program) {
  // Must live until the file is written, since the faces need a running QGuiApplication.
  const OffscreenApplication application(program);
  return WritePictureFile(picture, picture::FirstLook(picture), ToQString(path),
                          QSize(width, height));
}

}  // namespace solver::runtime
