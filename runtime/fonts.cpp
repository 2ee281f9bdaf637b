#include "runtime/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "runtime/twips.h"

namespace solver::runtime {
namespace {

constexpr const char* kDesignedFace = "MS Sans Serif";
constexpr const char* kStandInFaces[] = {"Liberation Sans", "Arimo", "Arial", "DejaVu Sans"};
// As PdfPages::Font names them.
constexpr const char* kPdfFaces[] = {"DejaVu Sans", "DejaVu Sans Mono"};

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

bool HasCyrillicFace() { return !QFontDatabase::families(QFontDatabase::Cyrillic).isEmpty(); }

void SayOnceWherePdfFacesAreMissing() {
  static bool said = false;
  if (said) return;
  said = true;
  std::vector<std::string> missing;
  for (const char* face : kPdfFaces) {
    if (!QFontDatabase::hasFamily(face)) missing.emplace_back(face);
  }
  if (missing.empty()) return;
  const std::string program = QCoreApplication::applicationName().toStdString();
  const std::string faces = missing.size() == 1
                                ? "не е инсталиран шрифтът " + missing.front()
                                : "не са инсталирани шрифтовете " + missing[0] + " и " + missing[1];
  std::fprintf(stderr,
               "%s: %s: PDF файлът е записан с друг шрифт, в който буквите може да липсват; "
               "инсталирайте fonts-dejavu-core\n",
               program.c_str(), faces.c_str());
}

}  // namespace solver::runtime
