// The first visit of the menu killed at every write that reaches the disk.
#include <sys/wait.h>
#include <unistd.h>

#include "CrashAtWalWrite.h"
#include "MenuFixture.h"
#include "menu/WeaponSpecification.h"
#include "platform/store/PlayerPrefs.h"

namespace tf::test {
namespace {

// Exit code of a child that reached its end without being stopped. It must differ from 0, which
// the parent expects from a child cut off at the armed write, and from 2, a store that would not
// open.
constexpr int kRanThrough = 3;

using MenuCrash = MenuFixture;

// In write-ahead mode SQLite keeps these two side files next to the database, and a round must not
// start with the log of the last one. Removing a file that does not exist is no error.
void RemoveStore(const std::filesystem::path& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
}

// The keys the first visit grants, as one state: all of them or none.
std::string GrantedState() {
  // Ten characters for the keys and one for the cash, hence the eleven digits compared below.
  std::string state;
  for (const char* key :
       {"firsttimegamePlay", "location0", "car0", "combatcar0", kWeaponFlagKeys[0], kWeaponAmmoKeys[0],
        kWeaponAmmoKeys[kWeaponCount - 1], "RaceStartFinsih", "stuntlevel", "controller"})
    state += PlayerPrefs::HasKey(key) ? '1' : '0';
  return state + (PlayerPrefs::GetInt("cash") == 1000 ? "1" : "0");
}

TEST_F(MenuCrash, AKillAtAnyWriteOfTheFirstVisitLeavesTheWholeGrantOrNone) {
  const std::filesystem::path path = prefsFile();
  // An open SQLite connection must not be carried across fork(), so the parent closes the store
  // and each child opens its own.
  PlayerPrefs::Close();
  int n = 1;
  for (;; ++n) {
    SCOPED_TRACE("killed at log write " + std::to_string(n));
    RemoveStore(path);
    const pid_t child = fork();
    if (child == 0) {
      ArmCrashAtWalWrite(n);
      if (!PlayerPrefs::Open(path).ok()) _exit(2);
      Start();
      PlayerPrefs::Close();
      // _exit() ends the child without running the fixture's destructor or the test runner's exit
      // code, which belong to the parent.
      _exit(kRanThrough);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_TRUE(PlayerPrefs::Open(path).ok());
    const std::string state = GrantedState();
    PlayerPrefs::Close();
    if (WEXITSTATUS(status) == kRanThrough) {
      EXPECT_EQ(state, "11111111111");
      break;
    }
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(state == "00000000000" || state == "11111111111") << "granted in part: " << state;
  }
  // n ends as the first write number that was not reached. Ending at 3 means that kills at writes
  // 1 and 2 were both tried.
  EXPECT_GT(n, 2) << "the first visit should have written to the disk more than once";
  // Leaves the store open again, as the constructor did, for the destructor to close.
  ASSERT_TRUE(PlayerPrefs::Open(path).ok());
}

}  // namespace
}  // namespace tf::test
