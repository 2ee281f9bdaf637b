#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/classroom/worksheet.h"

namespace solver {

// What --worksheet COUNT and its options ask for.
struct WorksheetArguments {
  WorksheetRequest request;
  bool seed_given = false;  // without --seed, a new number
  std::string output;
  std::string key;  // --key: the keys in a file of their own; empty: after each version
};

// What follows --worksheet: the count first, then its options, each "--name value" or
// "--name=value", in any order, --output among them. A usage error's sentence, which names the
// option, the value given and the values allowed, where the arguments say nothing sound.
std::variant<WorksheetArguments, std::string> ReadWorksheetArguments(
    const std::vector<std::string>& rest);

}  // namespace solver
