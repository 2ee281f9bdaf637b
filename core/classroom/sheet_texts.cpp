#include "core/classroom/sheet_texts.h"

namespace solver {

std::string Filled(std::string_view pattern,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t open = pattern.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) {
      text += pattern.substr(at);
      break;
    }
    text += pattern.substr(at, open - at);
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    bool known = false;
    for (const auto& [key, value] : values) {
      if (key != name) continue;
      text += value;
      known = true;
      break;
    }
    // A brace that names nothing given stays as written.
    if (!known) text += pattern.substr(open, close - open + 1);
    at = close + 1;
  }
  return text;
}

}  // namespace solver
