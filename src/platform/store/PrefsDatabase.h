// The SQLite file behind PlayerPrefs: opens or creates it, sets it aside when it
// is not ours, loads every row, and commits each change as its own transaction.
// Checkpoints happen on a background thread, never inside a commit.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/PlayerPrefs.h"
#include "platform/store/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tf {

// The alternative's index is the kind stored on disk, so the order is fixed.
using PrefValue = std::variant<int, float, std::string>;
using PrefRows = std::map<std::string, PrefValue, std::less<>>;

class PrefsDatabase {
 public:
  PrefsDatabase() = default;
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;
  ~PrefsDatabase();

  OpenResult Open(const std::filesystem::path& path, PrefRows& rows);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  // Failures are logged with the key; the caller's in-memory value stays.
  void Write(std::string_view key, const PrefValue& value);
  void Erase(std::string_view key);
  // One explicit transaction around the following writes. Commit returns
  // false (logged, rolled back) when the writes did not reach the disk.
  void Begin();
  bool Commit();
  // Every row as it is on disk.
  bool Reload(PrefRows& rows);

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
  void CloseConnection();
  void Step(sqlite3_stmt* statement, std::string_view key, std::string_view action);
  bool Execute(const char* sql, std::string_view action);
  static int OnCommit(void* self, sqlite3* db, const char* schema, int walPages);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::filesystem::path path_;
  WalCheckpointer checkpointer_;
  bool writeFailed_ = false;
};

}  // namespace tf
