// The SVG writer, a module of its own: Qt SVG is loaded with it, on the first picture written as
// SVG, and never by a window that writes none (svg_writer.cpp opens it).
#include "runtime/svg_module.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QSvgGenerator>
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int SolverSvgBytes(const solver::runtime::SvgRequest* request) {
  QBuffer buffer(request->bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(request->width, request->height));
  generator.setViewBox(QRect(0, 0, request->width, request->height));
  generator.setTitle(*request->title);
  generator.setDescription(*request->description);
  // One unit of the drawing is one pixel of the picture's size.
  generator.setResolution(96);
  QPainter painter;
  if (!painter.begin(&generator)) return 0;
  request->draw(painter, request->context);
  return painter.end() ? 1 : 0;
}
