// The solver's cost per solve against a floor that does only the unavoidable work of one solve.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "bench/best_times.h"
#include "core/solver/coefficient_store.h"
#include "core/solver/cramer_solver.h"
#include "core/solver/exact_entries.h"
#include "core/solver/numbers.h"

namespace {

// What a user types: short decimals, some with a comma.
constexpr std::array<const char*, 12> kThree = {"2",  "-1,5", "3", "7,25", "0,5", "4",
                                                "-2", "1",    "1", "10",   "3,5", "-6"};
constexpr std::array<const char*, 6> kTwo = {"2", "3", "8", "1", "-1,5", "-1"};

// Three unknowns take twelve texts, three rows of four; any other n gets the six texts of kTwo,
// which suit two rows of three.
solver::CoefficientStore Store(int n) {
  const solver::EntryTexts texts = n == 3 ? solver::EntryTexts(kThree.begin(), kThree.end())
                                          : solver::EntryTexts(kTwo.begin(), kTwo.end());
  return solver::CoefficientStore::FromTexts(n, texts);
}

void BM_Solve3(benchmark::State& state) {
  // The store and the solver are built before the loop, so reading the texts into the store is not
  // timed; DoNotOptimize keeps the unused result from being optimised away.
  const solver::CoefficientStore store = Store(3);
  const solver::CramerSolver solver;
  for (auto _ : state) benchmark::DoNotOptimize(solver.Solve(store));
}
BENCHMARK(BM_Solve3);

void BM_Solve2(benchmark::State& state) {
  const solver::CoefficientStore store = Store(2);
  const solver::CramerSolver solver;
  for (auto _ : state) benchmark::DoNotOptimize(solver.Solve(store));
}
BENCHMARK(BM_Solve2);

void BM_TextToNumber(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* text : kThree)
      benchmark::DoNotOptimize(solver::TextToNumber(text, solver::EntryPlace{1, 1}));
  }
  // One iteration converts all twelve texts, so the time shown is for the dozen, while the items
  // per second count single texts.
  state.SetItemsProcessed(state.iterations() * kThree.size());
}
BENCHMARK(BM_TextToNumber);

void BM_SingleToText(benchmark::State& state) {
  const std::array<float, 4> values = {1.1428572f, -2.5f, 1e-30f, 134217728.0f};
  for (auto _ : state) {
    for (float value : values) benchmark::DoNotOptimize(solver::SingleToText(value));
  }
  state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK(BM_SingleToText);

// The exact answer of a typical system: what a click on "реши системата" adds to the rounded solve.
void BM_ExactSolve3(benchmark::State& state) {
  // The same system as in BM_Solve3, so the two times can be compared directly.
  const solver::CoefficientStore store = Store(3);
  for (auto _ : state) benchmark::DoNotOptimize(solver::ExactAnswerOf(store));
}
BENCHMARK(BM_ExactSolve3);

// Twelve entries of 10,000 digits each (a pasted page of digits): the exact arithmetic's worst
// case a user can make.
void BM_ExactSolveLongEntries(benchmark::State& state) {
  solver::EntryTexts texts;
  for (int k = 0; k < 12; ++k) {
    // The comma is the one character that is no digit, so stopping at 10,001 characters leaves
    // 10,000 digits, whether the entry starts with "1," or "12,".
    std::string text = std::to_string(k + 1) + ",";
    for (int digit = 0; text.size() < 10'001; ++digit)
      text += static_cast<char>('0' + (digit * 7 + k) % 10);
    texts.emplace_back(text);
  }
  const solver::CoefficientStore store = solver::CoefficientStore::FromTexts(3, texts);
  for (auto _ : state) benchmark::DoNotOptimize(solver::ExactAnswerOf(store));
  state.SetLabel("12 entries of 10,000 digits");
}
BENCHMARK(BM_ExactSolveLongEntries);

// The array holds three rows of four, with the right-hand sides in column 3. Naming column 3 in
// place of an unknown's own column gives that unknown's numerator in Cramer's rule.
double Det3(const std::array<double, 12>& a, int c1, int c2, int c3) {
  auto at = [&](int row, int column) { return a[row * 4 + column]; };
  return at(0, c1) * at(1, c2) * at(2, c3) + at(0, c2) * at(1, c3) * at(2, c1) +
         at(0, c3) * at(1, c1) * at(2, c2) - at(0, c3) * at(1, c2) * at(2, c1) -
         at(0, c1) * at(1, c3) * at(2, c2) - at(0, c2) * at(1, c1) * at(2, c3);
}

// The unavoidable work of one solve of three unknowns: 12 short decimals read, four 3x3
// determinants of six products each, four roundings to single, three single divisions.
void BM_Floor(benchmark::State& state) {
  std::array<std::string, 12> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    texts[k] = kThree[k];
    // std::from_chars reads only a point as the decimal mark, so "-1,5" becomes "-1.5", once and
    // outside the timed loop.
    for (char& c : texts[k]) c = c == ',' ? '.' : c;
  }
  for (auto _ : state) {
    std::array<double, 12> a{};
    for (std::size_t k = 0; k < texts.size(); ++k) {
      // Parsed afresh in every iteration, because reading the entries is part of the work the
      // floor stands for.
      std::from_chars(texts[k].data(), texts[k].data() + texts[k].size(), a[k]);
    }
    // For these entries the determinant is 76.625, so the divisions below need no check for zero.
    const float d = static_cast<float>(Det3(a, 0, 1, 2));
    const float dx = static_cast<float>(Det3(a, 3, 1, 2));
    const float dy = static_cast<float>(Det3(a, 0, 3, 2));
    const float dz = static_cast<float>(Det3(a, 0, 1, 3));
    benchmark::DoNotOptimize(dx / d);
    benchmark::DoNotOptimize(dy / d);
    benchmark::DoNotOptimize(dz / d);
  }
}
BENCHMARK(BM_Floor);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BestTimes reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto solve = reporter.times.find("BM_Solve3");
  const auto floor = reporter.times.find("BM_Floor");
  // Targets for the exact answer, whose arithmetic grows with the digits typed.
  const struct {
    // The name must match the benchmark's registered name, by which its time is looked up. The
    // limit stands twice, in nanoseconds for the comparison and in words for the printout, so
    // change both together.
    const char* name;
    const char* what;
    double target_ns;
    const char* target;
  } kTargets[] = {
      {"BM_ExactSolve3", "exact solve of a typical system", 50'000, "under 50 us"},
      {"BM_ExactSolveLongEntries", "exact solve of twelve 10,000-digit entries", 50'000'000,
       "under 50 ms"},
  };
  for (const auto& target : kTargets) {
    const auto found = reporter.times.find(target.name);
    // A benchmark left out by a filter on the command line has no time, and its line is skipped.
    if (found == reporter.times.end()) continue;
    std::printf("%s: %.1f us   target: %s   %s\n", target.what, found->second / 1000.0,
                target.target, found->second < target.target_ns ? "met" : "NOT MET");
  }
  // The ratio needs both benchmarks to have run, and a floor above zero to divide by.
  if (solve != reporter.times.end() && floor != reporter.times.end() && floor->second > 0) {
    const double ratio = solve->second / floor->second;
    std::printf(
        "\nSolve (3 unknowns) %.0f ns / floor %.0f ns (best of the repetitions): %.2fx"
        "   for information: a frame is 16,000,000 ns\n",
        solve->second, floor->second, ratio);
  }
  benchmark::Shutdown();
  return 0;
}
