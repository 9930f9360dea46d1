/*
 * Keeps preferences in one SQLite table and moves rows between it and the caller's map. Open takes
 * the file lock, then TryOpen runs Classify, Configure, LoadRows and PrepareWrites in that order;
 * each returns an Attempt whose outcome means go on, set the file aside and start afresh, or give
 * up. Save writes a set of changed keys in one transaction. After a commit that leaves a long log,
 * OnCommit asks the checkpointer to shorten it. The class does no locking between threads, so
 * callers must take turns.
 */
#include "platform/store/PrefsDatabase.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <ctime>
#include <system_error>

#include "platform/core/Log.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

constexpr int kApplicationId = 0x54465052;  // "TFPR": tells our files from other SQLite files
constexpr int kSchemaVersion = 1;
// At SQLite's default page size of 4096 bytes this is about 2 MB of log.
constexpr int kCheckpointAfterPages = 500;
// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int kBusyTimeoutMs = 200;

// The table and both header numbers are set in one transaction: a crash midway leaves a file that
// Classify still sees as fresh, never a table without its header.
std::string CreateSchemaSql() {
  return "BEGIN IMMEDIATE;"
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
         " kind INTEGER NOT NULL CHECK(kind IN (0, 1, 2)), value NOT NULL) WITHOUT ROWID;"
         "PRAGMA application_id = " +
         std::to_string(kApplicationId) +
         ";"
         "PRAGMA user_version = " +
         std::to_string(kSchemaVersion) +
         ";"
         "COMMIT;";
}

// SQLite finds these files by the database's name, so they must be renamed along with it.
constexpr const char* kSidecarSuffixes[] = {"-wal", "-shm", "-journal"};

bool IsDamage(int rc) {
  // Extended codes keep the primary code in the low byte: 267, a kind of corruption, gives 11,
  // which is SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

int QueryInt(sqlite3* db, const char* sql, int& out) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    // A query without a row ends with SQLITE_DONE, which callers see as a failure because it isn't
    // SQLITE_OK.
    if (rc == SQLITE_ROW) {
      out = sqlite3_column_int(statement, 0);
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(statement);
  return rc;
}

// Empty views may carry a null pointer, which SQLite would store as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC means SQLite makes no copy, so the text must stay unchanged until the statement
  // has run. Save runs it right after binding, while its maps still hold the strings.
  sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* statement, const PrefValue& value) {
  // The variant's index is the stored kind, 0 for int, 1 for float and 2 for string. Reordering
  // the alternatives of PrefValue would misread every existing file.
  sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    // Stored as its bits: a REAL column would turn -0.0 into 0 and NaN into NULL.
    sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*f));
  } else {
    BindText(statement, 3, std::get<std::string>(value));
  }
}

// Mirrors BindValue. A float comes back from its bits, so 1.0 is stored as the integer 1065353216.
PrefValue ColumnValue(sqlite3_stmt* statement, int kind) {
  switch (kind) {
    case 0: return sqlite3_column_int(statement, 2);
    case 1: return std::bit_cast<float>(static_cast<std::uint32_t>(sqlite3_column_int64(statement, 2)));
    default:
      // The length comes from SQLite rather than from the first zero byte, so strings with zeros
      // inside survive.
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)),
                         sqlite3_column_bytes(statement, 2));
  }
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  return fs::path(path.string() + std::string(suffix));
}

fs::path UnusedAsideName(const fs::path& path) {
  fs::path base = WithSuffix(path, ".corrupt-" + Timestamp());
  fs::path candidate = base;
  // A name already taken within the same second gets -2, then -3 and so on, so an earlier copy
  // isn't overwritten.
  for (int n = 2; fs::exists(candidate); ++n) candidate = WithSuffix(base, "-" + std::to_string(n));
  return candidate;
}

// Renames the file and its sidecars; returns the new name, or empty with error set.
fs::path MoveAside(const fs::path& path, std::string& error) {
  fs::path aside = UnusedAsideName(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  for (const char* suffix : kSidecarSuffixes) {
    // After a failed rename ec stays set, which skips the remaining files and reports the first
    // error.
    if (!ec && fs::exists(WithSuffix(path, suffix)))
      fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix), ec);
  }
  if (ec) {
    error = "cannot move the damaged prefs file " + path.string() + " aside: " + ec.message();
    return {};
  }
  return aside;
}

}  // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

OpenResult PrefsDatabase::Open(const fs::path& path, PrefRows& rows) {
  Close();
  std::error_code ec;
  // A bare file name has no folder to create.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) return {"cannot create the prefs folder " + path.parent_path().string() + ": " + ec.message()};
  // Taken before SQLite touches the file, so that the checks and a possible move happen under the
  // lock.
  if (std::string why = lock_.Acquire(path); !why.empty()) return {why};

  Attempt attempt = TryOpen(path, rows);
  if (attempt.outcome == Outcome::NotOurs) {
    // LoadRows may have read some rows before it met the damage; they must not mix with the fresh
    // store.
    rows.clear();
    // Renamed while still open: closing first would let SQLite delete the old log.
    std::string error;
    fs::path aside = MoveAside(path, error);
    CloseConnection();
    if (aside.empty()) return {error};
    Log("PlayerPrefs: " + path.string() + " is not a readable prefs store (" + attempt.reason + "); moved it to " +
        aside.string() + " and started a fresh store");
    // Tried once more only: if the new file fails too, whatever the outcome, the branch below
    // reports it.
    attempt = TryOpen(path, rows);
  }
  if (attempt.outcome != Outcome::Opened) {
    CloseConnection();
    lock_.Release();
    rows.clear();
    return {"cannot open the prefs store " + path.string() + ": " + attempt.reason};
  }
  path_ = path;
  // A file that can't be written doesn't fail Open; it only sets the reason that readOnlyReason()
  // reports.
  CheckWritable();
  checkpointer_.Start(path);
  return {};
}

void PrefsDatabase::Close() {
  // The checkpointer works on the same file, so it stops before the connection closes and the lock
  // is given up.
  checkpointer_.Stop();
  CloseConnection();
  lock_.Release();
  readOnly_.clear();
}

// Taking the write lock once shows a file that opened but cannot be written
// (read-only file or folder, read-only disk) before the player loses anything.
void PrefsDatabase::CheckWritable() {
  // SQLite may quietly open a write-protected file for reading only, although read-write was asked
  // for.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    readOnly_ = "the file is read-only";
    return;
  }
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    readOnly_ = sqlite3_errmsg(db_);
    return;
  }
  // Nothing was changed; this just gives the write lock back.
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void PrefsDatabase::CloseConnection() {
  // sqlite3_close refuses to close a connection that still has prepared statements, so these go
  // first. Null ones are harmless, which lets this run after a partly failed open.
  for (sqlite3_stmt** statement : {&upsert_, &erase_, &begin_, &commit_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  // The last connection to close checkpoints the log and removes it.
  sqlite3_close(db_);
  db_ = nullptr;
}

PrefsDatabase::Attempt PrefsDatabase::TryOpen(const fs::path& path, PrefRows& rows) {
  // NOMUTEX leaves out SQLite's own locking; PlayerPrefs calls in under its mutex. Even a failed
  // open can set db_, which Fail reads for the message and CloseConnection must still release.
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) return Fail(Outcome::Failed, "open");
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  bool fresh = false;
  // Classify only reads, and runs before Configure so that another program's file is recognised
  // before its journal mode is changed.
  if (Attempt a = Classify(fresh); a.outcome != Outcome::Opened) return a;
  if (Attempt a = Configure(fresh); a.outcome != Outcome::Opened) return a;
  if (Attempt a = LoadRows(rows); a.outcome != Outcome::Opened) return a;
  return PrepareWrites();
}

PrefsDatabase::Attempt PrefsDatabase::Classify(bool& fresh) {
  int applicationId = 0, version = 0, objects = 0;
  for (auto [sql, out] :
       {std::pair{"PRAGMA application_id", &applicationId}, std::pair{"PRAGMA user_version", &version},
        std::pair{"SELECT count(*) FROM sqlite_master", &objects}}) {
    // SQLite reads the file only when first queried, so one that isn't a database shows up here
    // and not in the open call.
    int rc = QueryInt(db_, sql, *out);
    if (rc != SQLITE_OK) return Fail(IsDamage(rc) ? Outcome::NotOurs : Outcome::Failed, "read header");
  }
  // A file just created, or an empty one, has zeros in the header and no tables.
  fresh = applicationId == 0 && version == 0 && objects == 0;
  if (fresh) return {Outcome::Opened, {}};
  if (applicationId != kApplicationId || version < 1) return {Outcome::NotOurs, "a SQLite file of another program"};
  // Failed rather than NotOurs: the newer file stays where it is, so the newer game can still use
  // it.
  if (version > kSchemaVersion) {
    return {Outcome::Failed, "written by a newer version of the game (schema " + std::to_string(version) + ")"};
  }
  return {Outcome::Opened, {}};
}

PrefsDatabase::Attempt PrefsDatabase::Configure(bool fresh) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode = WAL", -1, &statement, nullptr);
  bool wal = rc == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW &&
             std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "wal";
  sqlite3_finalize(statement);
  if (!wal) return Fail(Outcome::Failed, "switch to WAL mode");
  // NORMAL in WAL mode syncs only at checkpoints: a commit survives a crash of
  // the game, though not a power cut.
  if (sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return Fail(Outcome::Failed, "set synchronous");
  }
  // Our own hook replaces SQLite's automatic checkpoint, which would run inside a commit.
  sqlite3_wal_hook(db_, &PrefsDatabase::OnCommit, this);
  if (fresh && sqlite3_exec(db_, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    // The message is taken before the rollback, which would replace it.
    Attempt failed = Fail(Outcome::Failed, "create the table");
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return failed;
  }
  return {Outcome::Opened, {}};
}

PrefsDatabase::Attempt PrefsDatabase::LoadRows(PrefRows& rows) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &statement, nullptr);
  if (rc != SQLITE_OK) {
    // Our header without our table: damaged, so set aside like any foreign file.
    bool damaged = IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR;
    return Fail(damaged ? Outcome::NotOurs : Outcome::Failed, "read the table");
  }
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                    sqlite3_column_bytes(statement, 0));
    rows.insert_or_assign(std::move(key), ColumnValue(statement, sqlite3_column_int(statement, 1)));
  }
  sqlite3_finalize(statement);
  // The loop also ends on errors; only SQLITE_DONE means every row was read.
  if (rc != SQLITE_DONE) return Fail(IsDamage(rc) ? Outcome::NotOurs : Outcome::Failed, "read the rows");
  return {Outcome::Opened, {}};
}

PrefsDatabase::Attempt PrefsDatabase::PrepareWrites() {
  const auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
    // PERSISTENT tells SQLite that the statement will be kept and reused, here until
    // CloseConnection.
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
  };
  if (!prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", &upsert_) ||
      !prepare("DELETE FROM prefs WHERE key = ?1", &erase_) || !prepare("BEGIN IMMEDIATE", &begin_) ||
      !prepare("COMMIT", &commit_)) {
    return Fail(Outcome::NotOurs, "prepare writes");
  }
  return {Outcome::Opened, {}};
}

// Reads the connection's latest error, so it must be called before any other statement runs. db_
// is null only if SQLite couldn't allocate the connection.
PrefsDatabase::Attempt PrefsDatabase::Fail(Outcome outcome, std::string_view what) const {
  return {outcome, std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory")};
}

// Returns an empty string on success. All keys go into one transaction, so either every change is
// stored or none is.
std::string PrefsDatabase::Save(const PrefRows& rows, const PrefKeys& keys) {
  if (!db_) return "no store is open";
  // BEGIN IMMEDIATE takes the write lock at once, so a busy file fails here and not halfway
  // through the keys.
  if (!Step(begin_)) return SaveFailure("");
  for (const std::string& key : keys) {
    auto it = rows.find(key);
    sqlite3_stmt* statement = it == rows.end() ? erase_ : upsert_;
    // The key is parameter 1 in both statements; only the upsert has kind and value as well.
    BindText(statement, 1, key);
    if (it != rows.end()) BindValue(statement, it->second);
    if (!Step(statement)) return SaveFailure(key);
  }
  return Step(commit_) ? "" : SaveFailure("");
}

bool PrefsDatabase::Step(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  // Reset even after a failure: a statement must be reset before it can be bound again, and one
  // left active could hold its locks.
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

// Leaves no half-done transaction behind: the whole group is retried later.
std::string PrefsDatabase::SaveFailure(std::string_view key) {
  // Built before the rollback, while sqlite3_errmsg still describes the failed step.
  std::string why = "cannot save";
  if (!key.empty()) why += " '" + std::string(key) + "'";
  why += " in " + path_.string() + ": " + sqlite3_errmsg(db_);
  // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite has already rolled
  // back by itself, there is nothing to undo.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return why;
}

// SQLite calls this on the saving thread just after a commit, so it only requests a checkpoint and
// leaves the work to the checkpointer: 499 pages pass, 500 trigger it. Any result but SQLITE_OK
// would make the finished commit look failed.
int PrefsDatabase::OnCommit(void* self, sqlite3*, const char*, int walPages) {
  if (walPages >= kCheckpointAfterPages) static_cast<PrefsDatabase*>(self)->checkpointer_.Request();
  return SQLITE_OK;
}

}  // namespace tf
