#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Keeps each benchmark's best time per iteration over its repetitions, in nanoseconds, by its name
// and arguments ("BM_Solve3", "BM_WorkingTypical/2"): on a shared machine the best run is the one
// least disturbed by others.
class BestTimes : public benchmark::ConsoleReporter {
 public:
  BestTimes() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      const double time = run.GetAdjustedRealTime() *
                          benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                          benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (!times.contains(name) || time < times[name]) times[name] = time;
    }
  }
  std::map<std::string, double> times;
};
