#include "core/solver/coefficient_store.h"

#include <stdexcept>

namespace solver {

const std::string CoefficientEntry::kUnsetText;

CoefficientStore::CoefficientStore(int n) : n_(n) {
  if (n != 2 && n != 3) throw std::invalid_argument("a store has 2 or 3 rows");
  entries_.resize(static_cast<std::size_t>(n * (n + 1)));
}

CoefficientStore CoefficientStore::FromTexts(int n, const EntryTexts& texts) {
  CoefficientStore store(n);
  if (texts.size() > store.entries_.size()) throw std::invalid_argument("too many entries");
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (texts[k]) store.entries_[k].Set(*texts[k]);
  }
  return store;
}

void CoefficientStore::SetText(int row, int column, std::string text) {
  entries_[IndexOf(row, column)].Set(std::move(text));
}

void CoefficientStore::RefuseEntry(int row, int column) {
  throw std::out_of_range("no entry " + EntryName(row, column));
}

}  // namespace solver
