#include "core/solver/exact_entries.h"

#include "core/solver/numbers.h"

namespace solver {
namespace {

// The entries' exact values, row by row; or the place of the first entry that has none.
struct ExactEntries {
  std::optional<ExactSystem> system;
  EntryPlace failed;
};

ExactEntries ReadExactly(const CoefficientStore& store) {
  const int n = store.n();
  ExactSystem system(n);
  for (int row = 1; row <= n; ++row) {
    for (int column = 1; column <= n + 1; ++column) {
      const CoefficientEntry& entry = store.EntryAt(row, column);
      if (!entry.IsSet()) continue;
      std::optional<Rational> value = ExactValue(entry.Text());
      if (!value) return {std::nullopt, EntryPlace{row, column}};
      system.At(row, column) = std::move(*value);
    }
  }
  return {std::move(system), {}};
}

}  // namespace

ExactSystem ExactSystemOf(const CoefficientStore& store) {
  ExactEntries read = ReadExactly(store);
  if (!read.system) {
    // The failure, with its place and reason, is the one a solve would meet at this entry.
    TextToNumber(store.EntryAt(read.failed.row, read.failed.column).Text(), read.failed);
  }
  return std::move(read.system).value();
}

std::optional<ExactAnswer> ExactAnswerOf(const CoefficientStore& store) {
  const ExactEntries read = ReadExactly(store);
  if (!read.system) return std::nullopt;
  return SolveExactly(*read.system);
}

}  // namespace solver
