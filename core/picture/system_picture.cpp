/*
 * Turns a store of entries into a picture, reading it once as exact numbers for the geometry and
 * once as text for the labels. PictureOf picks lines or planes by the number of unknowns, and
 * PictureOrWhyNot wraps it to turn a Failure into a sentence.
 */
#include "core/picture/system_picture.h"

#include "core/picture/picture_texts.h"
#include "core/solver/exact_entries.h"
#include "core/solver/failure.h"
#include "core/text/write/failure_report.h"
#include "core/text/write/system_writer.h"

namespace solver::picture {

std::vector<std::string> EquationLabels(const CoefficientStore& store) {
  const std::string text = SystemText(store);
  std::vector<std::string> labels;
  std::size_t begin = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', begin)) {
    labels.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  // Keeps a last line that has no newline, while a closing newline adds no empty label.
  if (begin < text.size()) labels.push_back(text.substr(begin));
  return labels;
}

SystemPicture PictureOf(const CoefficientStore& store) {
  const ExactSystem system = ExactSystemOf(store);
  const std::vector<std::string> labels = EquationLabels(store);
  SystemPicture picture;
  // Sizes other than 2 take the planes branch, which reads three rows of four columns.
  if (system.n() == 2) {
    picture.lines = MakeLinesPicture(system, labels);
  } else {
    picture.planes = MakePlanesPicture(system, labels);
  }
  return picture;
}

SystemPicture PictureOrWhyNot(const CoefficientStore& store) {
  try {
    return PictureOf(store);
  } catch (const Failure& failure) {
    // Starts afresh, so lines and planes are both empty beside the reason. Exceptions other than
    // Failure pass through.
    SystemPicture picture;
    picture.not_drawn = texts::Filled(texts::kNotDrawn, {{"report", FailureReportText(failure)}});
    return picture;
  }
}

}  // namespace solver::picture
