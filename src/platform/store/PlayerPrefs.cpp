#include "platform/store/PlayerPrefs.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <mutex>

#include "platform/store/PrefsDatabase.h"

namespace tf {
namespace {

struct Store {
  std::recursive_mutex mutex;
  int transactionDepth = 0;
  PrefsDatabase database;
  PrefRows values;  // every row, so reads never touch the disk
};

Store& TheStore() {
  static Store store;
  return store;
}

template <typename T>
const T* Find(const PrefRows& values, std::string_view key) {
  auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

template <typename T>
T Read(std::string_view key, T defaultValue) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  const T* value = Find<T>(store.values, key);
  return value ? *value : defaultValue;
}

void Write(std::string_view key, PrefValue value) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.database.Write(key, value);
  auto it = store.values.find(key);
  if (it == store.values.end()) {
    store.values.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

std::string Format(const PrefValue& value) {
  if (const float* f = std::get_if<float>(&value)) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, *f).ptr;
    return std::string(text, end);
  }
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  return std::get<std::string>(value);
}

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : ".";
}

}  // namespace

OpenResult PlayerPrefs::Open(const std::filesystem::path& path) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.values.clear();
  return store.database.Open(path, store.values);
}

void PlayerPrefs::Close() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.database.Close();
  store.values.clear();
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
  return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Write(key, value); }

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
  if (it == store.values.end()) return;
  store.database.Erase(key);
  store.values.erase(it);
}

// The store stays locked for the transaction's whole life, so another
// thread's write cannot slip into it.
PrefsTransaction::PrefsTransaction() {
  Store& store = TheStore();
  store.mutex.lock();
  if (store.transactionDepth++ == 0) store.database.Begin();
}

PrefsTransaction::~PrefsTransaction() {
  Store& store = TheStore();
  if (--store.transactionDepth == 0 && !store.database.Commit()) store.database.Reload(store.values);
  store.mutex.unlock();
}

std::vector<std::pair<std::string, std::string>> PlayerPrefs::Dump() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  std::vector<std::pair<std::string, std::string>> rows;
  rows.reserve(store.values.size());
  for (const auto& [key, value] : store.values) rows.emplace_back(key, Format(value));
  return rows;
}

}  // namespace tf
