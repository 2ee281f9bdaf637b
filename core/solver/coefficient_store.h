#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/solver/failure.h"

namespace solver {

// One cell of the augmented matrix: unset (its value is 0) or holding a text exactly as the
// prompt returned it, which may be the empty text (no number).
class CoefficientEntry {
 public:
  bool IsSet() const { return text_.has_value(); }
  bool operator==(const CoefficientEntry& other) const = default;
  // The text held; the empty text for an unset entry.
  const std::string& Text() const { return text_ ? *text_ : kUnsetText; }
  void Set(std::string text) { text_ = std::move(text); }

 private:
  static const std::string kUnsetText;
  std::optional<std::string> text_;
};

// The entries of a store in a flat list, row by row, the constant term last in each row: each the
// text it holds, or none for an entry left unset.
using EntryTexts = std::vector<std::optional<std::string>>;

// n rows (equations) by n + 1 columns, both numbered from 1; column n + 1 holds the constant terms.
class CoefficientStore {
 public:
  explicit CoefficientStore(int n);
  // A store whose entries are the given ones: n (n + 1) of them, or fewer, the rest left unset.
  static CoefficientStore FromTexts(int n, const EntryTexts& texts);

  int n() const { return n_; }
  bool operator==(const CoefficientStore& other) const = default;
  void SetText(int row, int column, std::string text);
  const CoefficientEntry& EntryAt(int row, int column) const {
    return entries_[IndexOf(row, column)];
  }

 private:
  std::size_t IndexOf(int row, int column) const {
    if (row < 1 || row > n_ || column < 1 || column > n_ + 1) RefuseEntry(row, column);
    return static_cast<std::size_t>((row - 1) * (n_ + 1) + (column - 1));
  }
  [[noreturn]] static void RefuseEntry(int row, int column);

  int n_;
  std::vector<CoefficientEntry> entries_;
};

}  // namespace solver
