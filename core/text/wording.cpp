/*
 * Joins and fills short pieces of sentences, putting the items and values in unchanged.
 */
#include "core/text/wording.h"

namespace solver {

std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) text += k + 1 == items.size() ? " и " : ", ";
    text += items[k];
  }
  return text;
}

std::string Fill(std::string_view pattern, std::string_view value) {
  // Nested calls fill a pattern from left to right, one "{}" each; without one the value is
  // dropped.
  const std::size_t at = pattern.find("{}");
  if (at == std::string_view::npos) return std::string(pattern);
  std::string text(pattern.substr(0, at));
  text += value;
  text += pattern.substr(at + 2);
  return text;
}

}  // namespace solver
