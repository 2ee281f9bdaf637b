/*
 * Fills a pattern in one pass from left to right, copying the text between placeholders and
 * checking at the end that each value was used; inserted values are not searched for placeholders
 * themselves.
 */
#include "core/text/sentence.h"

#include <stdexcept>
#include <vector>

namespace solver {

std::string Sentence(std::string_view pattern, std::initializer_list<Placeholder> values) {
  std::vector<bool> used(values.size(), false);
  std::string text;
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t open = pattern.find('{', at);
    if (open == std::string_view::npos) {
      text += pattern.substr(at);
      break;
    }
    text += pattern.substr(at, open - at);
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) throw std::invalid_argument("an unclosed placeholder");
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    bool found = false;
    std::size_t k = 0;
    for (const Placeholder& value : values) {
      if (value.name == name) {
        text += value.value;
        // A name repeated in the pattern takes the same value again, but a second value under the
        // same name is never reached and ends in the exception after the loop.
        used[k] = found = true;
        break;
      }
      ++k;
    }
    if (!found) throw std::invalid_argument("no value for {" + std::string(name) + "}");
    at = close + 1;
  }
  for (bool was_used : used) {
    if (!was_used) throw std::invalid_argument("a value for no placeholder of the pattern");
  }
  return text;
}

}  // namespace solver
