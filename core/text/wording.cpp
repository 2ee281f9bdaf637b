/*
 * Fills and takes apart message patterns with named placeholders. Format builds its text in one
 * pass from left to right, Between finds the fixed wording around placeholders of the same
 * patterns, and Listed joins items into a phrase that can serve as a slot's value.
 */
#include "core/text/wording.h"

namespace solver {

std::string Format(std::string_view pattern, std::initializer_list<Slot> slots) {
  std::string text;
  text.reserve(pattern.size());
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = pattern.find('}', open + 1);
    if (close == std::string_view::npos) break;
    text += pattern.substr(at, open - at);
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    const Slot* slot = nullptr;
    // The search does not stop at a match, so of two slots with the same name the later one wins.
    for (const Slot& candidate : slots) {
      if (candidate.name == name) slot = &candidate;
    }
    if (slot != nullptr) {
      text += slot->value;
      at = close + 1;
    } else {
      text += '{';
      // Moving past the brace alone lets a placeholder behind a stray brace still be found: in "{a
      // {line}" the name "a {line" has no slot, and the next search starts at "a".
      at = open + 1;
    }
  }
  text += pattern.substr(at);
  return text;
}

std::string_view Between(std::string_view pattern, std::string_view before,
                         std::string_view after) {
  const auto placeholder = [](std::string_view name) { return "{" + std::string(name) + "}"; };
  std::size_t start = 0;
  if (!before.empty()) {
    const std::string opening = placeholder(before);
    start = pattern.find(opening);
    if (start == std::string_view::npos) return {};
    start += opening.size();
  }
  const std::size_t end = after.empty() ? pattern.size() : pattern.find(placeholder(after), start);
  // An empty result means either a missing placeholder or two that touch; the caller cannot tell
  // them apart.
  if (end == std::string_view::npos) return {};
  return pattern.substr(start, end - start);
}

std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) text += k + 1 == items.size() ? " и " : ", ";
    text += items[k];
  }
  return text;
}

}  // namespace solver
