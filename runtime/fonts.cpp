#include "runtime/fonts.h"

#include <QString>
#include <QStringList>

#include "runtime/twips.h"

namespace solver::runtime {
namespace {

constexpr const char* kDesignedFace = "MS Sans Serif";

}  // namespace

QFont FormFont(const form::FontSpec& spec) {
  QFont font(kDesignedFace);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(PointsToPixels(spec.points));
  font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
  return font;
}

void InstallFontSubstitutions() {
  QFont::insertSubstitutions(kDesignedFace, {"Liberation Sans", "Arimo", "Arial", "DejaVu Sans"});
}

}  // namespace solver::runtime
