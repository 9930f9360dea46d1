// Keeps one game per save file: an advisory lock on a file beside the store,
// held for as long as the store is open. A second game on the same settings
// would otherwise interleave its writes with ours and lose progress.
#pragma once

#include <filesystem>
#include <string>

namespace tf {

class SaveFileLock {
 public:
  SaveFileLock() = default;
  SaveFileLock(const SaveFileLock&) = delete;
  SaveFileLock& operator=(const SaveFileLock&) = delete;
  ~SaveFileLock();

  // Returns "" once held, or why not (another game holds it). A folder where
  // no lock file can be made gives no lock and no error: nothing can be
  // written there either.
  std::string Acquire(const std::filesystem::path& storePath);
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace tf
