// Another connection holding the settings file's write lock, as a stuck
// writer or a full disk would leave every commit of the game failing, until
// Release or the end of the object.
#pragma once

#include <filesystem>

struct sqlite3;

namespace tf {

class WriteBlocker {
 public:
  explicit WriteBlocker(const std::filesystem::path& path);
  ~WriteBlocker();
  WriteBlocker(const WriteBlocker&) = delete;
  WriteBlocker& operator=(const WriteBlocker&) = delete;
  void Release();

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace tf
