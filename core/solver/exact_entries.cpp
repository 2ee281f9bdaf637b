#include "core/solver/exact_entries.h"

#include "core/solver/numbers.h"

namespace solver {

ExactSystem ExactSystemOf(const CoefficientStore& store) {
  const int n = store.n();
  ExactSystem system(n);
  for (int row = 1; row <= n; ++row) {
    for (int column = 1; column <= n + 1; ++column) {
      const CoefficientEntry& entry = store.EntryAt(row, column);
      if (!entry.IsSet()) continue;
      const std::optional<Rational> value = ExactValue(entry.Text());
      // The failure, with its place and reason, is the one a solve would meet at this entry.
      if (!value) TextToNumber(entry.Text(), EntryPlace{row, column});
      system.At(row, column) = *value;
    }
  }
  return system;
}

std::optional<ExactAnswer> ExactAnswerOf(const CoefficientStore& store) {
  ExactSystem system(store.n());
  for (int row = 1; row <= store.n(); ++row) {
    for (int column = 1; column <= store.n() + 1; ++column) {
      const CoefficientEntry& entry = store.EntryAt(row, column);
      if (!entry.IsSet()) continue;
      std::optional<Rational> value = ExactValue(entry.Text());
      if (!value) return std::nullopt;
      system.At(row, column) = std::move(*value);
    }
  }
  return SolveExactly(system);
}

}  // namespace solver
