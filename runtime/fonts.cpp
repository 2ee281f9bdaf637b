#include "runtime/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "core/text/wording.h"
#include "runtime/dialog_texts.h"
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
  return Format(dialog_texts::kNoWindowFace, {{"program", program}});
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
  const std::string warning =
      missing.size() == 1
          ? Format(dialog_texts::kNoPdfFace, {{"program", program}, {"face", missing.front()}})
          : Format(dialog_texts::kNoPdfFaces,
                   {{"program", program}, {"first", missing[0]}, {"second", missing[1]}});
  std::fprintf(stderr, "%s\n", warning.c_str());
}

}  // namespace solver::runtime
