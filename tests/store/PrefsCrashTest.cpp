/*
 * Kills a writing process at random moments and checks that the store keeps what the writer had
 * reported. A forked child increments a counter and sends each value through a pipe after SetInt
 * returns. The parent kills it, reads the last report, and compares that with the reopened store.
 * The count goes on from run to run in the same file.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "PrefsFolder.h"

namespace tf {
namespace {

// Child side: counts upward from what is stored, reporting each value once its
// write has returned. Never returns; the parent kills it.
[[noreturn]] void CountForever(const std::filesystem::path& path, int reportFd) {
  // The child leaves through _exit, so it does not run the test program's own exit handlers.
  if (!PlayerPrefs::Open(path).ok()) _exit(2);
  for (int i = PlayerPrefs::GetInt("counter") + 1;; ++i) {
    PlayerPrefs::SetInt("counter", i);
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
  }
}

// Runs the counter for the given time, SIGKILLs it, returns its last report (-1: none).
int KillCounterAfter(const std::filesystem::path& path, std::chrono::microseconds runTime) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    CountForever(path, fds[1]);
  }
  // The parent must drop its copy of the write end, or the read loop below would never see the end
  // of the pipe.
  close(fds[1]);
  std::this_thread::sleep_for(runTime);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the counter exited early with " << WEXITSTATUS(status);

  int last = -1, value = 0;
  std::size_t have = 0;
  char* bytes = reinterpret_cast<char*>(&value);
  // Reports already in the pipe outlive the child. A read may return part of an int, so bytes
  // gather until all of them are there.
  for (ssize_t n; (n = read(fds[0], bytes + have, sizeof value - have)) > 0;) {
    have += static_cast<std::size_t>(n);
    if (have == sizeof value) last = value, have = 0;
  }
  close(fds[0]);
  return last;
}

std::string IntegrityCheck(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    // The text belongs to the statement, so it is copied before the finalize.
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  } else {
    verdict = sqlite3_errmsg(db);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return verdict;
}

using PrefsCrash = PrefsFolder;

// Kill times span opening, plain commits and background checkpoints.
TEST_F(PrefsCrash, KilledWriterLosesNoAcknowledgedWrite) {
  // The seed goes into the failure trace so that the same kill times can be drawn again.
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> runMicros(500, 60000);
  int acknowledged = -1;

  for (int run = 0; run < 30; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    // A child killed before its first report gives -1, and the maximum keeps the earlier bound.
    acknowledged = std::max(acknowledged, KillCounterAfter(PrefsPath(), std::chrono::microseconds(runMicros(random))));
    ASSERT_EQ(IntegrityCheck(PrefsPath()), "ok");
    OpenStore();
    // The stored value may be ahead, as the kill can fall between the write and its report.
    ASSERT_GE(PlayerPrefs::GetInt("counter", -1), acknowledged);
    // Closed before the next fork, because an open SQLite connection must not be carried into a
    // child.
    PlayerPrefs::Close();
  }
  EXPECT_GT(acknowledged, 1000) << "the counter should have run long enough to checkpoint";
}

}  // namespace
}  // namespace tf
