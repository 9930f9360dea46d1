// Set TF_BENCH_STORE_DIR to measure on a particular disk (default: the temp folder).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "BenchSmoke.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Opens the global PlayerPrefs in a folder of its own and deletes that folder at the end. The
// process id in the name keeps parallel runs apart, but two of these alive in one process would
// share the folder.
class StoreOnDisk {
 public:
  StoreOnDisk() {
    const char* dir = std::getenv("TF_BENCH_STORE_DIR");
    folder_ = fs::path(dir ? dir : fs::temp_directory_path().string()) / ("tf_bench_store_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    ok_ = PlayerPrefs::Open(folder_ / "prefs.sqlite3").ok();
  }
  ~StoreOnDisk() {
    // The store is closed before its files are deleted.
    PlayerPrefs::Close();
    fs::remove_all(folder_);
  }
  bool ok() const { return ok_; }

 private:
  fs::path folder_;
  bool ok_ = false;
};

using Clock = std::chrono::steady_clock;

// Times each write on its own so the median and the worst case are visible.
void ReportWriteLatencies(benchmark::State& state, std::vector<double>& micros) {
  // Sorts the caller's samples in place and needs at least one. 10000 samples give indexes 5000
  // and 9900.
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
}

void TimedWrites(benchmark::State& state, int writesPerIteration, std::chrono::microseconds pauseEvery100 = {}) {
  StoreOnDisk store;
  if (!store.ok()) return state.SkipWithError("cannot open the store");
  std::vector<double> micros;
  int value = 0;
  for (auto _ : state) {
    for (int i = 0; i < writesPerIteration; ++i) {
      auto start = Clock::now();
      // Keys repeat after 64 writes, so later writes replace existing values: value 130 goes to
      // key 130 % 64 = 2, which already holds 66.
      PlayerPrefs::SetInt(PrefKey("Player", value % 64), value);
      micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      ++value;
      // The pause is outside each write's own sample but inside the iteration time: 10000 writes
      // include 100 pauses.
      if (pauseEvery100.count() && value % 100 == 0) std::this_thread::sleep_for(pauseEvery100);
    }
  }
  ReportWriteLatencies(state, micros);
}

// The library picks the iteration count and may call this several times; each call starts with a
// new store.
void BM_WriteCommitted(benchmark::State& state) { TimedWrites(state, 1); }
BENCHMARK(BM_WriteCommitted)->Unit(benchmark::kMicrosecond);

void BM_TenThousandWrites(benchmark::State& state) { TimedWrites(state, 10000); }
BENCHMARK(BM_TenThousandWrites)->Unit(benchmark::kMillisecond)->Iterations(tf::bench::Iterations(1));

// Pauses let checkpoints catch up, so the log restarts: the write that restarts
// it pays SQLite's sync of the new log header.
void BM_TenThousandWritesWithPauses(benchmark::State& state) {
  TimedWrites(state, 10000, std::chrono::milliseconds(5));
}
BENCHMARK(BM_TenThousandWritesWithPauses)->Unit(benchmark::kMillisecond)->Iterations(tf::bench::Iterations(1));

void BM_Read(benchmark::State& state) {
  StoreOnDisk store;
  if (!store.ok()) return state.SkipWithError("cannot open the store");
  // Stores every key the loop asks for, so each read looks up an existing entry.
  for (int i = 0; i < 1000; ++i) PlayerPrefs::SetInt(PrefKey("Player", i), i);
  int key = 0;
  for (auto _ : state) {
    // Building the key is part of the measured time.
    benchmark::DoNotOptimize(PlayerPrefs::GetInt(PrefKey("Player", key)));
    key = (key + 1) % 1000;
  }
}
BENCHMARK(BM_Read)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tf
