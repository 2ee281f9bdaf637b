#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/wording.h"

namespace solver {

// A choice among `all` by its name on a command line, as `name_of` names each; none for any
// other text.
template <typename Choice, std::size_t kCount>
std::optional<Choice> ChoiceNamed(const std::array<Choice, kCount>& all,
                                  std::string_view (*name_of)(Choice), std::string_view name) {
  for (Choice choice : all) {
    if (name_of(choice) == name) return choice;
  }
  return std::nullopt;
}

// Their names for a message that lists them: "easy, medium и hard".
template <typename Choice, std::size_t kCount>
std::string ChoiceNames(const std::array<Choice, kCount>& all,
                        std::string_view (*name_of)(Choice)) {
  std::vector<std::string> names;
  for (Choice choice : all) names.emplace_back(name_of(choice));
  return Listed(names);
}

}  // namespace solver
