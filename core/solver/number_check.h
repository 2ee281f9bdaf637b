#pragma once

#include <optional>
#include <string_view>

#include "core/solver/failure.h"
#include "core/solver/numbers.h"

namespace solver {

// How TextToNumber would fail on the text (a conversion or an overflow, and why), nothing when it
// reads a number: the one rule for what a number is, asked where a failure is an answer, not an
// error.
inline std::optional<Failure> NumberFailure(std::string_view text) {
  try {
    TextToNumber(text);
  } catch (const Failure& failure) {
    return failure;
  }
  return std::nullopt;
}

}  // namespace solver
