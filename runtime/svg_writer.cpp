#include "runtime/svg_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#include "runtime/svg_module.h"

namespace solver::runtime {
namespace {

// The generator's dots per inch, as the module sets them (one unit a pixel).
constexpr int kResolution = 96;

// Where the module lies: beside an installed program, in the library folder under its prefix;
// in a build tree, where the build put it.
QStringList ModulePlaces() {
  QStringList places;
  const QString program = QCoreApplication::applicationDirPath();
  if (!program.isEmpty()) {
    places << QDir(program).filePath(QStringLiteral("../" SOLVER_SVG_MODULE_INSTALLED));
  }
  places << QStringLiteral(SOLVER_SVG_MODULE_BUILT);
  return places;
}

SvgBytesFunction LoadedModule() {
  // Opened once and never unloaded: the painter's code of the module must stay while Qt may
  // still hold anything of it.
  static const SvgBytesFunction function = [] {
    for (const QString& place : ModulePlaces()) {
      QLibrary module(place);
      if (!module.load()) continue;
      if (const auto found = reinterpret_cast<SvgBytesFunction>(module.resolve(kSvgBytesSymbol))) {
        return found;
      }
    }
    return SvgBytesFunction{nullptr};
  }();
  return function;
}

void CallDraw(QPainter& painter, const void* context) {
  (*static_cast<const std::function<void(QPainter&)>*>(context))(painter);
}

}  // namespace

std::optional<QByteArray> SvgBytes(QSize size, const QString& title, const QString& description,
                                   const std::function<void(QPainter&)>& draw) {
  const SvgBytesFunction function = LoadedModule();
  if (function == nullptr) return std::nullopt;
  QByteArray bytes;
  SvgRequest request;
  request.width = size.width();
  request.height = size.height();
  request.title = &title;
  request.description = &description;
  request.draw = CallDraw;
  request.context = &draw;
  request.bytes = &bytes;
  if (function(&request) == 0) return std::nullopt;
  // The generator gives the size in millimetres; a picture's size is in pixels, as its view box.
  const QByteArray millimetres =
      QByteArray("width=\"") + QByteArray::number(size.width() * 25.4 / kResolution, 'g', 6) +
      "mm\" height=\"" + QByteArray::number(size.height() * 25.4 / kResolution, 'g', 6) + "mm\"";
  const QByteArray pixels = "width=\"" + QByteArray::number(size.width()) + "\" height=\"" +
                            QByteArray::number(size.height()) + "\"";
  const qsizetype at = bytes.indexOf(millimetres);
  if (at >= 0 && at < bytes.indexOf("viewBox")) bytes.replace(at, millimetres.size(), pixels);
  return bytes;
}

}  // namespace solver::runtime
