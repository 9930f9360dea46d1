/*
 * Takes a non-blocking exclusive flock on a sibling ".lock" file and keeps the descriptor open for
 * as long as the lock is held.
 */
#include "platform/store/SaveFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tf {

SaveFileLock::~SaveFileLock() { Release(); }

std::string SaveFileLock::Acquire(const std::filesystem::path& storePath) {
  Release();
  const std::string lockPath = storePath.string() + ".lock";
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // flock needs no write access, so a lock file that can only be read still serves.
  if (fd < 0) fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first because close may overwrite errno.
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK)
      return "another Trailfire is already playing on " + storePath.string() + "; close it first";
    return "cannot lock " + lockPath + ": " + std::strerror(error);
  }
  fd_ = fd;
  return "";
}

void SaveFileLock::Release() {
  if (fd_ < 0) return;
  // Closing the only descriptor drops the lock.
  close(fd_);
  fd_ = -1;
}

}  // namespace tf
