// Copies a database's write-ahead log back into the main file on a thread of
// its own, so the thread that commits never pays for a checkpoint. Waits
// until asked, then runs one non-blocking checkpoint through its own connection.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace tf {

class WalCheckpointer {
 public:
  WalCheckpointer() = default;
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;
  ~WalCheckpointer();

  void Start(const std::filesystem::path& databasePath);
  // Lets a running checkpoint finish, then joins the thread.
  void Stop();
  // Cheap enough to call right after a commit.
  void Request();

 private:
  void Run(std::filesystem::path databasePath);
  bool WaitForRequest();
  void Checkpoint(sqlite3* db, const std::filesystem::path& databasePath);

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopping_ = false;
};

}  // namespace tf
