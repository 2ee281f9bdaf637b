#pragma once

#include <QByteArray>
#include <QPainter>
#include <QString>

namespace solver::runtime {

// What the SVG module is asked for: a drawing of width × height pixels, with its title and its
// description, that `draw` makes on the painter given, its bytes into `bytes`. A plain struct of
// pointers, the same on both sides of the module's C entry point.
struct SvgRequest {
  int width = 0;
  int height = 0;
  const QString* title = nullptr;
  const QString* description = nullptr;
  void (*draw)(QPainter& painter, const void* context) = nullptr;
  const void* context = nullptr;
  QByteArray* bytes = nullptr;
};

// The module's entry point, as QLibrary resolves it: 1 once the bytes are whole, else 0.
using SvgBytesFunction = int (*)(const SvgRequest* request);
inline constexpr const char* kSvgBytesSymbol = "SolverSvgBytes";

}  // namespace solver::runtime
