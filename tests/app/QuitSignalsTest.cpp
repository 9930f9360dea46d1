/*
 * Checks the two stages of ending on a signal: the main loop is first asked to stop, and a process
 * that does not react is ended after a grace time with its store closed. The first test forks a
 * child that ignores the request, then examines its exit status and its store from the parent. The
 * second signals the test process itself and leaves the scope of QuitSignals before the grace time
 * is over.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/app/QuitSignals.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Waits for the child up to `limit`; kills it and returns -1 when it is still running.
int StatusWithin(pid_t child, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // With WNOHANG, waitpid returns 0 as long as the child is running, so the loop can watch the
  // deadline.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // The killed child still has to be waited for, or it would remain as a zombie process.
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(5ms);
  }
  return status;
}

// The child stores a value and then works without ever looking at the quit
// flag, as a long load does.
TEST(QuitSignals, ATermDuringWorkThatChecksNoFlagEndsTheGameWithTheStoreClosed) {
  const fs::path folder = fs::temp_directory_path() / ("tf_quit_" + std::to_string(getpid()));
  fs::remove_all(folder);
  const fs::path prefs = folder / "prefs.sqlite3";
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE("signal " + std::to_string(signal));
    // The child writes one byte when it is ready. A signal sent before Install() would end it by
    // the default action, without closing the store.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      QuitSignals signals;
      signals.Install();
      // _exit ends the forked copy without running the exit handlers and stream flushes it
      // inherited from the test program.
      if (!PlayerPrefs::Open(prefs).ok()) _exit(2);
      // The value differs per round, 1015 for SIGTERM and 1002 for SIGINT, so a value left by the
      // first round cannot pass for the second.
      PlayerPrefs::SetInt("cash", 1000 + signal);
      [[maybe_unused]] ssize_t n = write(ready[1], "r", 1);
      for (;;) std::this_thread::sleep_for(10ms);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    const auto sent = std::chrono::steady_clock::now();
    kill(child, signal);
    const int status = StatusWithin(child, 3000ms);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
    ASSERT_TRUE(status != -1 && WIFEXITED(status)) << "the game did not end on the signal";
    // Follows the shell convention for signals: 143 for SIGTERM (15) and 130 for SIGINT (2).
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_LT(seconds, 0.5 + QuitSignals::kGraceMs / 1000.0);
    EXPECT_FALSE(fs::exists(prefs.string() + "-wal")) << "a cleanly closed store leaves no log";
    ASSERT_TRUE(PlayerPrefs::Open(prefs).ok());
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1000 + signal);
    PlayerPrefs::Close();
  }
  fs::remove_all(folder);
}

TEST(QuitSignals, ASignalAsksTheLoopToStopFirst) {
  Device::Reset();
  {
    QuitSignals signals;
    signals.Install();
    kill(getpid(), SIGTERM);
    // The flag may be set a moment after kill returns, so it is polled for up to a second.
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    while (!Device::quitRequested() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(Device::quitRequested());
  }  // the loop finished in time: no forced exit
  Device::Reset();
}

}  // namespace
}  // namespace tf
