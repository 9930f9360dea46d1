/*
 * Opens the store on files it cannot use and checks which of two outcomes follows. A file that is
 * damaged or not a prefs store is moved aside under a ".corrupt-" name, one log line tells where,
 * and an empty store takes its place. A path that cannot be opened, or a file with a higher
 * version, gives an error instead and nothing is moved. Each case prepares the folder with plain
 * file writes or raw SQL, while the store is closed.
 */
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "PrefsFolder.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the bytes are in the file when this
// returns.
void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void RunSql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Looks at names in this folder only, not in folders below it.
std::vector<fs::path> FilesContaining(const fs::path& folder, std::string_view part) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

using PrefsRecovery = PrefsFolder;

TEST_F(PrefsRecovery, UnreadableFileIsMovedAsideWithOneLogLineAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool withLog;
  };
  // The three files fail at different depths: the first is no database at all, the second is a
  // valid one without the header values, and the third has those values but lacks the prefs table.
  const Case cases[] = {
      {"garbage with a garbage log",
       [](const fs::path& path) {
         WriteFile(path, std::string(8192, 'x'));
         WriteFile(path.string() + "-wal", "not a log");
       },
       true},
      {"another program's database",
       [](const fs::path& path) { RunSql(path, "CREATE TABLE scores(name TEXT, points INTEGER);"); }, false},
      {"our header but no table",
       [](const fs::path& path) {
         RunSql(path,
                "PRAGMA application_id = 1413894226; PRAGMA user_version = 1;"
                "CREATE TABLE other(x);");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store from the previous case is still open, so it is closed before its files are
    // deleted.
    PlayerPrefs::Close();
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
    c.make(PrefsPath());
    logLines_.clear();
    CaptureLog();

    OpenStore();
    // Capture ends here, so the Reopen further down cannot add to the lines.
    SetLogSink(nullptr);
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find(PrefsPath().string()), std::string::npos) << logLines_[0];
    EXPECT_NE(logLines_[0].find(".corrupt-"), std::string::npos) << logLines_[0];
    const std::vector<fs::path> aside = FilesContaining(folder_, ".corrupt-");
    // The log and shared-memory files may have been moved too, so the database is the match
    // without either suffix.
    const auto main = std::find_if(aside.begin(), aside.end(), [](const fs::path& p) {
      return !p.string().ends_with("-wal") && !p.string().ends_with("-shm");
    });
    ASSERT_NE(main, aside.end());
    EXPECT_NE(logLines_[0].find(main->string()), std::string::npos) << logLines_[0];
    if (c.withLog) {
      // The log keeps its content and follows the database to its new name, so the moved pair
      // still belongs together.
      EXPECT_EQ(ReadFile(main->string() + "-wal"), "not a log");
    }
    EXPECT_TRUE(PlayerPrefs::Dump().empty());

    // The replacement must be a working store on disk, not just an empty one in memory.
    PlayerPrefs::SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
  }
}

TEST_F(PrefsRecovery, OpenFailsWithAnErrorAndLeavesTheFileAlone) {
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path& folder)> make;  // returns the path to open
  };
  const Case cases[] = {
      {"parent is a file",
       [](const fs::path& folder) {
         WriteFile(folder / "blocker", "file");
         return folder / "blocker" / "prefs.sqlite3";
       }},
      {"path is a folder",
       [](const fs::path& folder) {
         fs::create_directories(folder / "prefs.sqlite3");
         return folder / "prefs.sqlite3";
       }},
      {"written by a newer game",
       [](const fs::path& folder) {
         // The table and application id are right here, and only the version, 99 against the 1
         // used above, makes the file unacceptable. Moving it aside would take a newer game's
         // progress away.
         RunSql(folder / "prefs.sqlite3",
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value);"
                "PRAGMA application_id = 1413894226; PRAGMA user_version = 99;");
         return folder / "prefs.sqlite3";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases leave a file or a folder in the way of the next one, so the whole folder is made
    // anew.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::path path = c.make(folder_);

    OpenResult result = PlayerPrefs::Open(path);
    EXPECT_FALSE(result.ok());
    // The message must name the place. In the first case the parent is the "blocker" file itself.
    EXPECT_NE(result.error.find(path.parent_path().string()), std::string::npos) << result.error;
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_TRUE(FilesContaining(folder_, ".corrupt-").empty());
  }
}

}  // namespace
}  // namespace tf
