/*
 * Checks that writes grouped by a PrefsTransaction reach the disk together, and what happens when
 * the disk refuses them. One test kills a child in the middle of its groups; the others run in
 * this process and use Reopen to tell what was saved from what is held in memory. Refused writes
 * stay readable and pending until RetryUnsaved succeeds. The last test covers the lock that keeps
 * a second game off the same file.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "PrefsFolder.h"
#include "WriteBlocker.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/store/SaveFileLock.h"

namespace tf {
namespace {

using namespace std::chrono_literals;

// Child side: writes "cash" and "trucks" together, pausing between them, so a
// kill lands inside a group most of the time. Never returns.
[[noreturn]] void WritePairsForever(const std::filesystem::path& path) {
  if (!PlayerPrefs::Open(path).ok()) _exit(2);
  for (int i = 1;; ++i) {
    // The group lives for one pass of the loop, so both writes of that pass belong to it.
    PrefsTransaction group;
    PlayerPrefs::SetInt("cash", i);
    std::this_thread::sleep_for(200us);
    PlayerPrefs::SetInt("trucks", i);
  }
}

using PrefsGroups = PrefsFolder;

TEST_F(PrefsGroups, KillInsideAGroupLeavesAllOfItOrNone) {
  for (int run = 0; run < 20; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    // The store is closed in the parent at every fork, so the child opens a connection of its own.
    pid_t child = fork();
    if (child == 0) WritePairsForever(PrefsPath());
    // The delays run from 20 ms to 153 ms, so the kills fall at different points of the child's
    // work.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * run));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    OpenStore();
    // A child killed before its first commit leaves both keys absent, and they then match as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), PlayerPrefs::GetInt("trucks"));
    PlayerPrefs::Close();
  }
}

TEST_F(PrefsGroups, GroupWritesAreReadableBeforeTheCommitAndNestedGroupsCommitWithTheOuter) {
  OpenStore();
  {
    PrefsTransaction outer;
    PlayerPrefs::SetInt("cash", 100);
    {
      PrefsTransaction inner;
      PlayerPrefs::SetString("name", "ANA");
      // The inner commit succeeds but saves nothing yet, which is why HasUnsaved is still true
      // below.
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), 100);
    EXPECT_TRUE(PlayerPrefs::HasUnsaved());
    EXPECT_TRUE(outer.Commit());
  }
  EXPECT_FALSE(PlayerPrefs::HasUnsaved());
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 100);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "ANA");
}

TEST_F(PrefsGroups, RefusedWritesAreReportedKeptInMemoryAndSavedOnTheNextTry) {
  OpenStore();
  PlayerPrefs::SetInt("cash", 1);
  CaptureLog();
  // While the blocker holds the file, commits fail; Release lets them through again.
  WriteBlocker blocker(PrefsPath());
  {
    PrefsTransaction group;
    PlayerPrefs::SetInt("cash", 900);
    PlayerPrefs::DeleteKey("old");
    EXPECT_FALSE(group.Commit()) << "a refused commit must not count as kept";
  }
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 900);
  EXPECT_NE(PlayerPrefs::SaveProblem().find("cannot save"), std::string::npos) << PlayerPrefs::SaveProblem();
  EXPECT_TRUE(PlayerPrefs::HasUnsaved());
  // A write outside any group is held back in the same way, and the retry must save it along with
  // the refused group.
  PlayerPrefs::SetInt("wins", 3);
  EXPECT_EQ(logLines_.size(), 1u) << "one line when saving stops, not one per write";

  blocker.Release();
  EXPECT_TRUE(PlayerPrefs::RetryUnsaved());
  EXPECT_EQ(PlayerPrefs::SaveProblem(), "");
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 900);
  EXPECT_EQ(PlayerPrefs::GetInt("wins"), 3);
}

TEST_F(PrefsGroups, AStoreThatCannotBeWrittenIsReportedAtOpen) {
  OpenStore();
  PlayerPrefs::SetInt("cash", 5);
  PlayerPrefs::Close();
  WriteBlocker blocker(PrefsPath());
  OpenStore();
  EXPECT_NE(PlayerPrefs::SaveProblem(), "");
  // Values already in the file can still be read when saving is impossible.
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 5);
  if (geteuid() == 0) return;  // root writes read-only files
  // The blocker goes first, so that the file's permissions are the only remaining reason for a
  // problem.
  blocker.Release();
  PlayerPrefs::Close();
  std::filesystem::permissions(PrefsPath(), std::filesystem::perms::owner_read);
  OpenStore();
  EXPECT_NE(PlayerPrefs::SaveProblem().find("read-only"), std::string::npos) << PlayerPrefs::SaveProblem();
}

TEST_F(PrefsGroups, ASecondGameOnTheSameFileIsRefusedUntilTheFirstCloses) {
  OpenStore();
  SaveFileLock second;
  // Acquire returns an empty string on success and a message otherwise. The lock refuses a second
  // holder even within one process.
  EXPECT_NE(second.Acquire(PrefsPath()).find("another Trailfire is already playing on"), std::string::npos);
  PlayerPrefs::Close();
  EXPECT_EQ(second.Acquire(PrefsPath()), "");
  // The roles are now swapped: `second` holds the lock, so the store itself is turned away.
  const OpenResult refused = PlayerPrefs::Open(PrefsPath());
  EXPECT_NE(refused.error.find("close it first"), std::string::npos) << refused.error;
}

}  // namespace
}  // namespace tf
