#include "platform/device/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace tf {

bool ProcessLauncher::Launch(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int err = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (err != 0) {
    Log(argv[0] + " could not be started: " + std::strerror(err));
    return false;
  }
  // Reaping keeps the child from lingering as a zombie; the game never waits for it.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace tf
