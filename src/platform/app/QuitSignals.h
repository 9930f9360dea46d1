// Turns SIGINT and SIGTERM into a quit at any moment. The signals are blocked
// in every thread and taken by a thread of their own: it asks the main loop to
// stop and, when the loop has not finished within a short grace (a long load
// checks no flag), closes the settings store itself and ends the process.
// Install before any other thread starts, so that every thread inherits the
// blocked signals.
#pragma once

#include <signal.h>

#include <atomic>
#include <thread>

namespace tf {

class QuitSignals {
 public:
  QuitSignals() = default;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  // The main loop has finished: no forced exit any more.
  ~QuitSignals();

  static constexpr int kGraceMs = 500;

  void Install();

 private:
  void Run();
  // Returns after the grace when the loop did not finish in it.
  bool WaitForLoopToFinish();

  std::thread thread_;
  sigset_t previousMask_{};
  std::atomic<bool> finished_{false};
};

}  // namespace tf
