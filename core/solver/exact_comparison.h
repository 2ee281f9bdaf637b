#pragma once

#include <cstdint>
#include <vector>

#include "core/exact/linear_system.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/solve_trace.h"

namespace solver {

// Why a computed solve may differ from the exact answer.
struct RoundingCauses {
  // Entries whose text is a decimal that double precision cannot hold exactly (0,1), row by row.
  std::vector<EntryPlace> inexact_entries;
  // Determinants whose double value differs from the exact one (a product or a sum rounded).
  std::vector<Quantity> rounded_in_double;
  // Determinants whose stored single differs from their double value.
  std::vector<Quantity> rounded_when_stored;
};

// How a solve that ended without failure compares with the exact answer of its entries.
struct ExactComparison {
  bool verdicts_differ = false;
  // Both unique, but some unknown differs from its exact value beyond the last digits: by more
  // than kAgreement of the exact value (or at all, where the exact value is zero).
  bool answers_differ = false;
  // Both unique: for each unknown, the steps between the computed single and the single nearest
  // to the exact value (0: it is that single).
  std::vector<std::int64_t> steps;
  RoundingCauses causes;

  bool Disagree() const { return verdicts_differ || answers_differ; }
};

// A relative difference this small shows only in the last digits of a single-precision answer.
inline constexpr double kAgreement = 1e-5;

// `trace` is the trace of a solve of `store` that ended with an outcome.
ExactComparison CompareWithExact(const CoefficientStore& store, const SolveTrace& trace,
                                 const ExactAnswer& exact);

// The steps between two singles: how many representable values lie between them, plus one.
// Both zeros are the same place.
std::int64_t SingleSteps(float a, float b);

}  // namespace solver
