#include "platform/store/WalCheckpointer.h"

#include <sqlite3.h>

#include <string>

#include "platform/core/Log.h"

namespace tf {

WalCheckpointer::~WalCheckpointer() { Stop(); }

void WalCheckpointer::Start(const std::filesystem::path& databasePath) {
  Stop();
  stopping_ = false;
  requested_ = false;
  thread_ = std::thread(&WalCheckpointer::Run, this, databasePath);
}

void WalCheckpointer::Stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WalCheckpointer::Request() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

void WalCheckpointer::Run(std::filesystem::path databasePath) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    Log("PlayerPrefs: cannot open " + databasePath.string() + " for checkpoints: " + sqlite3_errmsg(db) +
        "; the log file will grow until Close");
    sqlite3_close(db);
    return;
  }
  // Until it has read the file once, a new connection does not know it is in
  // WAL mode, and its checkpoints would do nothing.
  sqlite3_exec(db, "PRAGMA journal_mode", nullptr, nullptr, nullptr);
  while (WaitForRequest()) Checkpoint(db, databasePath);
  sqlite3_close(db);
}

bool WalCheckpointer::WaitForRequest() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return requested_ || stopping_; });
  requested_ = false;
  return !stopping_;
}

void WalCheckpointer::Checkpoint(sqlite3* db, const std::filesystem::path& databasePath) {
  // PASSIVE never waits for the writer; whatever it cannot copy now is copied next time.
  int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
    Log("PlayerPrefs: checkpoint of " + databasePath.string() + " failed: " + sqlite3_errmsg(db));
  }
}

}  // namespace tf
