#pragma once

#include <string>
#include <string_view>

#include "core/solver/coefficient_store.h"

namespace fuzz {

// Bytes as the entries' texts, row by row, split at each 0xFF byte: at most n (n + 1) of them, so
// that an entry beyond the given ones stays unset.
inline solver::EntryTexts SplitEntries(std::string_view bytes, int n) {
  solver::EntryTexts texts;
  while (texts.size() < static_cast<std::size_t>(n * (n + 1)) && !bytes.empty()) {
    const std::size_t cut = bytes.find('\xFF');
    texts.emplace_back(std::string(bytes.substr(0, cut)));
    bytes = cut == std::string_view::npos ? std::string_view() : bytes.substr(cut + 1);
  }
  return texts;
}

}  // namespace fuzz
