#pragma once

#include <optional>
#include <string_view>

#include "core/exact/rational.h"

namespace solver {

// A mixed number as schools write it: an optional sign, a whole number, blanks and a proper
// fraction of whole numbers ("1 1/2" is 3/2, "-2 1/3" is -7/3, the sign for the whole); nothing
// for any other text, "2 3" and "1 3/2" among them.
std::optional<Rational> MixedNumberValue(std::string_view text);

}  // namespace solver
