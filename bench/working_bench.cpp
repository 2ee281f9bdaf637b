// The cost of a working by each method: for a typical system, and for twelve entries of 10,000
// digits, the exact arithmetic's worst case a user can make. Nothing of it is made at start-up:
// a working is written when its window opens or a method is chosen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/best_times.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/cramer_solver.h"
#include "core/solver/exact_entries.h"
#include "core/solver/failure.h"
#include "core/text/working/method_working.h"

namespace {

solver::CoefficientStore Typical() {
  return solver::CoefficientStore::FromTexts(
      3, {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"});
}

// As BM_ExactSolveLongEntries makes them (bench/solver_bench.cpp).
solver::CoefficientStore LongEntries() {
  solver::EntryTexts texts;
  for (int k = 0; k < 12; ++k) {
    std::string text = std::to_string(k + 1) + ",";
    for (int digit = 0; text.size() < 10'001; ++digit)
      text += static_cast<char>('0' + (digit * 7 + k) % 10);
    texts.emplace_back(text);
  }
  return solver::CoefficientStore::FromTexts(3, texts);
}

// The whole text, as the window shows it, from the solve the window keeps.
void Working(benchmark::State& state, const solver::CoefficientStore& store) {
  const auto method = static_cast<solver::WorkingMethod>(state.range(0));
  solver::SolveTrace trace;
  try {
    solver::CramerSolver().Solve(store, &trace);
  } catch (const solver::Failure&) {
  }
  const solver::ExactAnswer exact = *solver::ExactAnswerOf(store);
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = solver::MethodWorkingText(method, store, &trace, &exact);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetLabel(std::string(solver::MethodName(method)) + ", " + std::to_string(size) + " bytes");
}

void BM_WorkingTypical(benchmark::State& state) { Working(state, Typical()); }
BENCHMARK(BM_WorkingTypical)->DenseRange(0, 3);

void BM_WorkingLongEntries(benchmark::State& state) { Working(state, LongEntries()); }
BENCHMARK(BM_WorkingLongEntries)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BestTimes reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& [name, time] : reporter.times) {
    const bool long_entries = name.starts_with("BM_WorkingLongEntries");
    const double target = long_entries ? 50'000'000 : 1'000'000;
    std::printf("%s: %.1f us   target: %s   %s\n", name.c_str(), time / 1000.0,
                long_entries ? "under 50 ms" : "under 1 ms", time < target ? "met" : "NOT MET");
  }
  benchmark::Shutdown();
  return 0;
}
