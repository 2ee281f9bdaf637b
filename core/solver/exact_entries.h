#pragma once

#include <optional>

#include "core/exact/linear_system.h"
#include "core/solver/coefficient_store.h"

namespace solver {

// The system exactly as typed: each entry the exact value of its text (ExactValue), an unset
// entry 0. An entry whose text is no number, or lies beyond the double range, has no exact value:
// the first such entry, row by row, fails as TextToNumber fails on it.
ExactSystem ExactSystemOf(const CoefficientStore& store);

// The exact answer of the store's entries; none where an entry has no exact value.
std::optional<ExactAnswer> ExactAnswerOf(const CoefficientStore& store);

}  // namespace solver
