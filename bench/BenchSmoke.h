// Smoke runs of the benchmarks: CTest runs every benchmark program with
// TRAILFIRE_BENCH_SMOKE set, so each benchmark still runs but only a few
// iterations, and a broken one fails the suite without slowing it down.
// Benchmarks that fix their own time or iteration count take it from here.
#pragma once

#include <algorithm>
#include <cstdlib>

#include <benchmark/benchmark.h>

namespace tf::bench {

inline bool SmokeRun() {
  static const bool smoke = std::getenv("TRAILFIRE_BENCH_SMOKE") != nullptr;
  return smoke;
}

inline double MinTime(double seconds) { return SmokeRun() ? 0.001 : seconds; }

inline benchmark::IterationCount Iterations(benchmark::IterationCount count) {
  return SmokeRun() ? std::min<benchmark::IterationCount>(count, 3) : count;
}

inline int Repetitions(int count) { return SmokeRun() ? 1 : count; }

}  // namespace tf::bench
