#include "runtime/svg_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#include "runtime/svg_module.h"

namespace solver::runtime {
namespace {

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
  // The generator gives the size in millimetres, however its version writes the number; a
  // picture's size is in pixels, as its view box is.
  const qsizetype svg = bytes.indexOf("<svg");
  const qsizetype width = bytes.indexOf("width=\"", svg);
  const qsizetype height = bytes.indexOf("height=\"", svg);
  const qsizetype end = height < 0 ? -1 : bytes.indexOf('"', height + 8);
  if (svg >= 0 && width > svg && height > width && end > height && end < bytes.indexOf('>', svg)) {
    bytes.replace(width, end + 1 - width,
                  "width=\"" + QByteArray::number(size.width()) + "\" height=\"" +
                      QByteArray::number(size.height()) + "\"");
  }
  return bytes;
}

}  // namespace solver::runtime
