#include "core/picture/picture_texts.h"

#include "core/text/wording.h"

namespace solver::picture::texts {

std::string Filled(std::string_view pattern,
                   const std::vector<std::pair<std::string_view, std::string>>& values) {
  // One name after another, by the core's one formatter.
  std::string text(pattern);
  for (const auto& [name, value] : values) text = Format(text, {{name, value}});
  return text;
}

}  // namespace solver::picture::texts
