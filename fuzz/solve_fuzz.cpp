// Any bytes as a whole system: the first byte picks two or three unknowns, the rest is split into
// the entries' texts at each 0xFF byte (an entry beyond the given ones stays unset). A solve
// gives a consistent outcome or fails as a conversion or an overflow, nothing else; where every
// determinant is zero the exact ranks decide; a solve with an outcome has an exact answer.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/solver/coefficient_store.h"
#include "core/solver/cramer_solver.h"
#include "core/solver/exact_entries.h"
#include "core/solver/failure.h"
#include "core/solver/numbers.h"
#include "fuzz/entry_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int n = (data[0] & 1) ? 3 : 2;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const solver::CoefficientStore store =
      solver::CoefficientStore::FromTexts(n, fuzz::SplitEntries(rest, n));
  try {
    const solver::SolveOutcome outcome = solver::CramerSolver().Solve(store);
    const bool finite = std::isfinite(outcome.D) && std::isfinite(outcome.Dx) &&
                        std::isfinite(outcome.Dy) && std::isfinite(outcome.Dz.value_or(0));
    if (!finite || outcome.Dz.has_value() != (n == 3)) std::abort();
    switch (outcome.verdict) {
      case solver::Verdict::kUnique:
        if (outcome.D == 0 || !outcome.x || !outcome.y || outcome.z.has_value() != (n == 3)) {
          std::abort();
        }
        for (const auto& unknown : outcome.Unknowns()) {
          if (unknown && !std::isfinite(*unknown)) std::abort();
          if (unknown) (void)solver::SingleToText(*unknown);
        }
        break;
      case solver::Verdict::kInfinite:
      case solver::Verdict::kInconsistent: {
        const bool others_zero = outcome.Dx == 0 && outcome.Dy == 0 && outcome.Dz.value_or(0) == 0;
        auto expected = solver::Verdict::kInconsistent;
        if (others_zero) {
          const solver::ExactAnswer exact = solver::SolveExactly(solver::ExactSystemOf(store));
          if (exact.coefficient_rank >= exact.augmented_rank) expected = solver::Verdict::kInfinite;
        }
        if (outcome.D != 0 || outcome.verdict != expected || outcome.x ||
            outcome.decided_by_ranks != others_zero) {
          std::abort();
        }
        break;
      }
    }
    if (!solver::ExactAnswerOf(store)) std::abort();
  } catch (const solver::Failure& failure) {
    if (failure.kind() != solver::FailureKind::kConversion &&
        failure.kind() != solver::FailureKind::kOverflow) {
      std::abort();
    }
  }
  return 0;
}
