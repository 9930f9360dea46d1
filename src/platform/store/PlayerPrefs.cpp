/*
 * Keeps all preferences in one locked, process-wide Store and passes changes on to PrefsDatabase.
 * Reads look only at the values map. A change updates the map, notes its key in unsaved and calls
 * SaveUnsaved, which writes the noted keys unless a group is open; a failed save leaves them noted
 * for the next one. Open has to come first, because it clears whatever the map held.
 */
#include "platform/store/PlayerPrefs.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/store/PrefsDatabase.h"

namespace tf {
namespace {

// The mutex guards all the other members, and the database too: its connection is opened without a
// lock of its own.
struct Store {
  std::mutex mutex;
  PrefsDatabase database;
  PrefRows values;   // every row, so reads never touch the disk
  PrefKeys unsaved;  // changed in memory, not yet on disk (absent from values: deleted)
  // Why the last save failed, or why the file can't be written; empty otherwise.
  std::string problem;
  // Number of groups now open; saving waits until it is back to 0.
  int groupDepth = 0;
};

// Built on first use, so static objects elsewhere can reach it in any order of start-up.
Store& TheStore() {
  static Store store;
  return store;
}

template <typename T>
const T* Find(const PrefRows& values, std::string_view key) {
  auto it = values.find(key);
  // get_if yields null for another kind, so a wrong kind looks just like an absent key.
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

template <typename T>
T Read(std::string_view key, T defaultValue) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  const T* value = Find<T>(store.values, key);
  return value ? *value : defaultValue;
}

// Called with the store locked. Outside a group every change is saved at once;
// a failure keeps it in unsaved, so the next save takes it along.
bool SaveUnsaved(Store& store) {
  if (store.groupDepth > 0) return true;
  // With no database open the changes stay noted, and the result is true only if there are none.
  if (store.unsaved.empty() || !store.database.IsOpen()) return store.unsaved.empty();
  std::string why = store.database.Save(store.values, store.unsaved);
  if (why.empty()) {
    store.unsaved.clear();
    // Logs only when saving starts to fail or recovers, not on each retry, so a full disk doesn't
    // flood the log.
    if (!store.problem.empty()) Log("PlayerPrefs: saving works again");
    store.problem.clear();
    return true;
  }
  if (store.problem.empty()) Log("PlayerPrefs: " + why + "; the values stay in memory and are retried");
  store.problem = why;
  return false;
}

void MarkUnsaved(Store& store, std::string_view key) {
  if (store.unsaved.find(key) == store.unsaved.end()) store.unsaved.emplace(key);
}

void Write(std::string_view key, PrefValue value) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  MarkUnsaved(store, key);
  auto it = store.values.find(key);
  if (it == store.values.end()) {
    store.values.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  SaveUnsaved(store);
}

std::string Format(const PrefValue& value) {
  if (const float* f = std::get_if<float>(&value)) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // such as 0.1; 32 characters are ample for that.
    auto end = std::to_chars(text, text + sizeof text, *f).ptr;
    return std::string(text, end);
  }
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  return std::get<std::string>(value);
}

std::filesystem::path HomeFolder() {
  // An empty HOME counts as unset. Next comes the user database, then the current folder.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : ".";
}

}  // namespace

OpenResult PlayerPrefs::Open(const std::filesystem::path& path) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.values.clear();
  store.unsaved.clear();
  store.groupDepth = 0;
  OpenResult opened = store.database.Open(path, store.values);
  // If this fails the store stays closed: writes still work in memory, but SaveUnsaved has nowhere
  // to put them.
  store.problem.clear();
  // A read-only file still opens, so that stored progress can be read; the reason is kept for
  // SaveProblem.
  if (opened.ok() && !store.database.readOnlyReason().empty()) {
    store.problem = "cannot save in " + path.string() + ": " + store.database.readOnlyReason();
    Log("PlayerPrefs: " + store.problem + "; changes are kept in memory only");
  }
  return opened;
}

void PlayerPrefs::Close() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  // A group still open would make SaveUnsaved return without writing, so the depth is reset first.
  store.groupDepth = 0;
  if (!SaveUnsaved(store)) Log("PlayerPrefs: closing with " + std::to_string(store.unsaved.size()) + " unsaved values");
  store.database.Close();
  // Cleared after the save, which needs both sets. From here on reads give their defaults.
  store.values.clear();
  store.unsaved.clear();
  store.problem.clear();
}

bool PlayerPrefs::IsOpen() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  return store.database.IsOpen();
}

std::filesystem::path PlayerPrefs::DefaultPath() {
  // Relative values of XDG_DATA_HOME are invalid and must be ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base = dataHome && std::filesystem::path(dataHome).is_absolute()
                                   ? std::filesystem::path(dataHome)
                                   : HomeFolder() / ".local" / "share";
  return base / "trailfire" / "prefs.sqlite3";
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Read(key, defaultValue); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Read(key, defaultValue); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  const std::string* value = Find<std::string>(store.values, key);
  // The copy is made while the lock is held, as another thread could change the stored string
  // afterwards.
  return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Write(key, value); }

int PlayerPrefs::AddInt(std::string_view key, int delta) {
  // The sum of two ints always fits in long long, so it can be clamped afterwards: 2147483647 plus
  // 5 stays at 2147483647.
  const long long sum = static_cast<long long>(GetInt(key)) + delta;
  const int value = static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  SetInt(key, value);
  return value;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Write(key, value); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return KindOf(key).has_value(); }

std::optional<PrefKind> PlayerPrefs::KindOf(std::string_view key) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  auto it = store.values.find(key);
  if (it == store.values.end()) return std::nullopt;
  if (std::holds_alternative<int>(it->second)) return PrefKind::Int;
  if (std::holds_alternative<float>(it->second)) return PrefKind::Float;
  return PrefKind::String;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  auto it = store.values.find(key);
  // Deleting an absent key notes nothing and so costs no disk write.
  if (it == store.values.end()) return;
  // A key that is in unsaved but not in values tells PrefsDatabase::Save to delete its row.
  store.values.erase(it);
  MarkUnsaved(store, key);
  SaveUnsaved(store);
}

std::vector<std::pair<std::string, std::string>> PlayerPrefs::Dump() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  std::vector<std::pair<std::string, std::string>> rows;
  rows.reserve(store.values.size());
  // The lock is held for the whole copy, so the rows all come from one moment.
  for (const auto& [key, value] : store.values) rows.emplace_back(key, Format(value));
  return rows;
}

std::string PlayerPrefs::SaveProblem() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  return store.problem;
}

bool PlayerPrefs::HasUnsaved() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  return !store.unsaved.empty();
}

bool PlayerPrefs::RetryUnsaved() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  return SaveUnsaved(store);
}

void PlayerPrefs::BeginGroup() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  ++store.groupDepth;
}

bool PlayerPrefs::EndGroup() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  // Open and Close reset the depth, so a group that began before them may end here at 0; the depth
  // must not go negative.
  if (store.groupDepth == 0) return store.unsaved.empty();
  // An inner group leaves the saving to the outermost one and reports true without knowing the
  // outcome.
  if (--store.groupDepth > 0) return true;
  return SaveUnsaved(store);
}

}  // namespace tf
