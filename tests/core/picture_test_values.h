#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/exact/rational.h"
#include "core/exact/rational_text.h"
#include "core/picture/view.h"
#include "core/solver/numbers.h"

namespace solver::picture::testing {

// The exact value of a number as typed ("0,5", "1e-300", "8/7").
inline Rational Of(const char* text) {
  const std::optional<Rational> value = ExactValue(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(Rational());
}

// A range as its fractions: "[-1/2, 5/2]".
inline std::string Shown(const Range& range) {
  return "[" + FractionText(range.low) + ", " + FractionText(range.high) + "]";
}

}  // namespace solver::picture::testing
