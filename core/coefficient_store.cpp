#include "core/coefficient_store.h"

#include <stdexcept>

namespace solver {

const std::string& CoefficientEntry::Text() const {
  static const std::string kNone;
  return text_ ? *text_ : kNone;
}

CoefficientStore::CoefficientStore(int n) : n_(n) {
  if (n != 2 && n != 3) throw std::invalid_argument("a store has 2 or 3 rows");
  entries_.resize(static_cast<std::size_t>(n * (n + 1)));
}

void CoefficientStore::SetText(int row, int column, std::string text) {
  entries_[IndexOf(row, column)].Set(std::move(text));
}

const CoefficientEntry& CoefficientStore::EntryAt(int row, int column) const {
  return entries_[IndexOf(row, column)];
}

std::size_t CoefficientStore::IndexOf(int row, int column) const {
  if (row < 1 || row > n_ || column < 1 || column > n_ + 1) {
    throw std::out_of_range("no entry " + EntryName(row, column));
  }
  return static_cast<std::size_t>((row - 1) * (n_ + 1) + (column - 1));
}

std::string EntryName(int row, int column) {
  std::string name = "a";
  name += std::to_string(row);
  name += std::to_string(column);
  return name;
}

}  // namespace solver
