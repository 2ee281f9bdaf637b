#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/picture/lines_picture.h"
#include "core/picture/planes_picture.h"
#include "core/solver/coefficient_store.h"

namespace solver::picture {

// The picture of the entries: two lines for two unknowns, three planes for three, each labelled
// with its equation as the entries give it ("2x - y = 3").
struct SystemPicture {
  std::optional<LinesPicture> lines;
  std::optional<PlanesPicture> planes;
  // Neither, for entries that cannot be drawn: why, in a sentence.
  std::string not_drawn;
};

// Fails, as an exact solve does, on the first entry that is no number or lies beyond the double
// range (ExactSystemOf).
SystemPicture PictureOf(const CoefficientStore& store);

// The same, where an entry is no number: the picture says why it is not drawn, in the failure
// report's words, rather than fail (a window that follows the entries draws them at every change).
SystemPicture PictureOrWhyNot(const CoefficientStore& store);

// Each equation of the entries as one line of text, as the system's text writes it.
std::vector<std::string> EquationLabels(const CoefficientStore& store);

}  // namespace solver::picture
