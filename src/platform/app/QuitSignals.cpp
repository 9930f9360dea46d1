/*
 * Runs a thread that waits for the quit signals and shares one flag, finished_, with the
 * destructor. A signal first becomes a quit request; if the flag stays unset through the grace,
 * the thread ends the process.
 */
#include "platform/app/QuitSignals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {
namespace {

constexpr long kPollNs = 50'000'000;

sigset_t QuitSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

}  // namespace

QuitSignals::~QuitSignals() {
  finished_.store(true);
  // Without Install there is no thread and no saved mask to put back.
  if (!thread_.joinable()) return;
  thread_.join();
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void QuitSignals::Install() {
  const sigset_t set = QuitSet();
  pthread_sigmask(SIG_BLOCK, &set, &previousMask_);
  thread_ = std::thread(&QuitSignals::Run, this);
}

void QuitSignals::Run() {
  const sigset_t set = QuitSet();
  const timespec poll{0, kPollNs};
  while (!finished_.load()) {
    const int signal = sigtimedwait(&set, nullptr, &poll);
    // Negative means the poll timed out or was interrupted, so finished_ is looked at again.
    if (signal < 0) continue;
    Device::Quit();
    if (WaitForLoopToFinish()) return;
    const std::string line = "trailfire: stopped by signal " + std::to_string(signal) + "\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    // Waits for a write in progress, so every acknowledged value is on disk.
    PlayerPrefs::Close();
    // _exit skips the destructors of static objects, which the main thread may still be using.
    // SIGINT, number 2, gives status 130.
    _exit(128 + signal);
  }
}

bool QuitSignals::WaitForLoopToFinish() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGraceMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (finished_.load()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return finished_.load();
}

}  // namespace tf
