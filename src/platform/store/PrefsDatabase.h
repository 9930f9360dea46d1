// The SQLite file behind PlayerPrefs: opens or creates it, sets it aside when it
// is not ours, loads every row, and commits each group of changes as one
// transaction. Holds the save-file lock while open, so no second game writes
// the same file. Checkpoints happen on a background thread, never inside a commit.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/PlayerPrefs.h"
#include "platform/store/SaveFileLock.h"
#include "platform/store/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tf {

// The alternative's index is the kind stored on disk, so the order is fixed.
using PrefValue = std::variant<int, float, std::string>;
using PrefRows = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

class PrefsDatabase {
 public:
  PrefsDatabase() = default;
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;
  ~PrefsDatabase();

  OpenResult Open(const std::filesystem::path& path, PrefRows& rows);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  // Why the file takes no writes, found at open; "" when it does.
  const std::string& readOnlyReason() const { return readOnly_; }

  // One transaction: every key gets its value in rows, or is deleted when rows
  // has none. Returns "" or why nothing of it was saved.
  std::string Save(const PrefRows& rows, const PrefKeys& keys);

 private:
  enum class Outcome { Opened, NotOurs, Failed };
  struct Attempt {
    Outcome outcome;
    std::string reason;
  };

  Attempt TryOpen(const std::filesystem::path& path, PrefRows& rows);
  Attempt Classify(bool& fresh);
  Attempt Configure(bool fresh);
  Attempt LoadRows(PrefRows& rows);
  Attempt PrepareWrites();
  Attempt Fail(Outcome outcome, std::string_view what) const;
  void CheckWritable();
  void CloseConnection();
  bool Step(sqlite3_stmt* statement);
  std::string SaveFailure(std::string_view key);
  static int OnCommit(void* self, sqlite3* db, const char* schema, int walPages);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  std::string readOnly_;
  SaveFileLock lock_;
  std::filesystem::path path_;
  WalCheckpointer checkpointer_;
};

}  // namespace tf
