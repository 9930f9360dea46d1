/*
 * Keeps the language table and turns a stored number into a valid row of it. Both lookups fall
 * back to row 0, but only current() logs the bad value.
 */
#include "presentation/Languages.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {

const std::array<Language, Languages::kCount>& Languages::all() {
  // Built on the first call and shared afterwards. The views point at string literals, so they
  // stay valid throughout the run.
  static const std::array<Language, kCount> languages{{
      {"en", "English", "English"},
      {"ar", "Arabic", "العربية"},
      {"es", "Spanish", "Español"},
      {"fr", "French", "Français"},
      {"pt", "Portuguese", "Português"},
  }};
  return languages;
}

const Language& Languages::Get(int index) { return all()[index >= 0 && index < kCount ? index : 0]; }

int Languages::current() {
  const int stored = PlayerPrefs::GetInt("language");
  if (stored >= 0 && stored < kCount) return stored;
  Log("language: stored value " + std::to_string(stored) + " is not a language index (0.." +
      std::to_string(kCount - 1) + "); showing English");
  return 0;
}

}  // namespace tf
