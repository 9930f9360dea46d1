/*
 * Takes SQLite's write lock at once with BEGIN IMMEDIATE on its own connection; Release rolls
 * back, closes and nulls the handle, so a second call does nothing.
 */
#include "WriteBlocker.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tf {

WriteBlocker::WriteBlocker(const std::filesystem::path& path) {
  EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
}

WriteBlocker::~WriteBlocker() { Release(); }

void WriteBlocker::Release() {
  if (!db_) return;
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
  db_ = nullptr;
}

}  // namespace tf
