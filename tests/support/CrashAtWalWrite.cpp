#include "CrashAtWalWrite.h"

#include <sqlite3.h>
#include <unistd.h>

#include <map>

namespace tf::test {
namespace {

sqlite3_vfs* real = nullptr;
sqlite3_vfs counting;
sqlite3_io_methods countingMethods;
std::map<sqlite3_file*, const sqlite3_io_methods*> logs;  // with each log's own methods
int writes = 0;
int crashAt = 0;

int CountedWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (++writes == crashAt) _exit(0);
  return logs.at(file)->xWrite(file, data, amount, offset);
}

int CountedClose(sqlite3_file* file) {
  const sqlite3_io_methods* methods = logs.at(file);
  logs.erase(file);
  return methods->xClose(file);
}

// The file object is the real one; only a log's method table is swapped.
int CountingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const int rc = real->xOpen(real, name, file, flags, outFlags);
  if (rc != SQLITE_OK || !file->pMethods || !(flags & SQLITE_OPEN_WAL)) return rc;
  // Every log file of this VFS shares one method table.
  countingMethods = *file->pMethods;
  countingMethods.xWrite = CountedWrite;
  countingMethods.xClose = CountedClose;
  logs[file] = file->pMethods;
  file->pMethods = &countingMethods;
  return rc;
}

}  // namespace

void ArmCrashAtWalWrite(int n) {
  crashAt = n;
  writes = 0;
  if (real) return;
  real = sqlite3_vfs_find(nullptr);
  counting = *real;
  counting.zName = "crash-at-wal-write";
  counting.xOpen = CountingOpen;
  sqlite3_vfs_register(&counting, 1);
}

int WalWritesSoFar() { return writes; }

}  // namespace tf::test
