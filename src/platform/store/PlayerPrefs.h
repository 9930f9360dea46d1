// The player's stored settings and progress: a small key-value store of ints,
// floats and strings that game code reaches from anywhere through static calls.
// Reads come from memory; every write is committed to disk before it returns
// (a PrefsTransaction groups several into one commit), so killing the game at
// any moment loses nothing already written. A write the disk refuses stays in
// memory, SaveProblem() says why, and later writes try it again.
#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tf {

enum class PrefKind { Int, Float, String };

struct OpenResult {
  std::string error;  // empty when the store opened

  bool ok() const { return error.empty(); }
};

class PlayerPrefs {
 public:
  // Opens (creating as needed) the store at path and loads every value. A file
  // that is not a prefs store is moved aside and a fresh store started.
  static OpenResult Open(const std::filesystem::path& path);
  static void Close();
  static bool IsOpen();

  // $XDG_DATA_HOME/trailfire/prefs.sqlite3, else ~/.local/share/trailfire/prefs.sqlite3.
  static std::filesystem::path DefaultPath();

  // A key that is absent or holds another kind reads as the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  // A write replaces the key's value and kind.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  // Adds to an int (absent reads as 0), saturating at the ends of the int
  // range, so money and counters never wrap. Returns the new value.
  static int AddInt(std::string_view key, int delta);

  static bool HasKey(std::string_view key);
  static std::optional<PrefKind> KindOf(std::string_view key);
  static void DeleteKey(std::string_view key);

  // Every key with its value as text (ints decimal, floats shortest round-trip),
  // sorted by key.
  static std::vector<std::pair<std::string, std::string>> Dump();

  // Why changes are not reaching the disk (read-only file, full disk), "" while
  // saving works.
  static std::string SaveProblem();
  // Whether some value in memory is not on disk yet.
  static bool HasUnsaved();
  // Tries once more to save what is not on disk; returns whether all of it is.
  static bool RetryUnsaved();

 private:
  friend class PrefsTransaction;
  static void BeginGroup();
  // Returns whether the writes are on disk (always true for an inner group).
  static bool EndGroup();
};

// Builds keys like "Player112" from PrefKey("Player", 11, 2): the numbers are
// appended with no separator, so ("Player", 1, 12) names the same key. Stored
// progress depends on exactly this layout.
template <std::integral... Numbers>
std::string PrefKey(std::string_view prefix, Numbers... numbers) {
  std::string key(prefix);
  ((key += std::to_string(numbers)), ...);
  return key;
}

}  // namespace tf
