#include "runtime/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "runtime/twips.h"

namespace solver::runtime {
namespace {

constexpr const char* kDesignedFace = "MS Sans Serif";
constexpr const char* kStandInFaces[] = {"Liberation Sans", "Arimo", "Arial", "DejaVu Sans"};

}  // namespace

QFont FormFont(const form::FontSpec& spec) {
  QFont font(kDesignedFace);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(PointsToPixels(spec.points));
  font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
  return font;
}

void InstallFontSubstitutions() {
  QStringList faces;
  for (const char* face : kStandInFaces) faces << face;
  QFont::insertSubstitutions(kDesignedFace, faces);
}

bool HasFormFace() {
  if (QFontDatabase::hasFamily(kDesignedFace)) return true;
  for (const char* face : kStandInFaces) {
    if (QFontDatabase::hasFamily(face)) return true;
  }
  return false;
}

// The packages by their Debian names: Liberation Sans 2 is fonts-liberation2 on Debian 12 and
// fonts-liberation on Debian 13; DejaVu Sans is fonts-dejavu-core on both.
std::string MissingFaceAdvice(const std::string& program) {
  return program +
         ": не е инсталиран нито един от шрифтовете на прозореца (Liberation Sans, Arimo, Arial, "
         "DejaVu Sans) и надписите може да не се виждат; инсталирайте fonts-liberation2 (Debian "
         "12), fonts-liberation (Debian 13) или fonts-dejavu-core";
}

}  // namespace solver::runtime
