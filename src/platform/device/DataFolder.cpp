/*
 * Picks the folder that holds the game's content from a fixed order of candidates.
 * DataFolderPlacesOfThisProcess gathers them from the environment, the running process and the
 * build, and FindDataFolder chooses using only its argument and the file system.
 */
#include "platform/device/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace tf {
namespace fs = std::filesystem;

fs::path InstalledDataDir(const fs::path& executable) {
  // Drops the file name, then its folder: /usr/bin/trailfire gives /usr/share/trailfire.
  return executable.parent_path().parent_path() / "share" / "trailfire";
}

fs::path FindDataFolder(const DataFolderPlaces& places) {
  if (places.overrideDir) return *places.overrideDir;
  std::error_code ec;
  if (!places.executable.empty()) {
    const fs::path installed = InstalledDataDir(places.executable);
    // With an error_code, a path that cannot be examined counts as absent instead of throwing.
    if (fs::is_directory(installed, ec)) return installed;
  }
  if (!places.sourceDataDir.empty() && fs::is_directory(places.sourceDataDir, ec)) return places.sourceDataDir;
  return places.executable.empty() ? places.sourceDataDir : InstalledDataDir(places.executable);
}

DataFolderPlaces DataFolderPlacesOfThisProcess() {
  DataFolderPlaces places;
  if (const char* env = std::getenv("TRAILFIRE_DATA_DIR"); env && *env) places.overrideDir = fs::path(env);
  std::error_code ec;
  places.executable = fs::read_symlink("/proc/self/exe", ec);
  if (ec) places.executable.clear();
#ifdef TRAILFIRE_SOURCE_DATA_DIR
  places.sourceDataDir = TRAILFIRE_SOURCE_DATA_DIR;
#endif
  return places;
}

fs::path DataFolder() { return FindDataFolder(DataFolderPlacesOfThisProcess()); }

}  // namespace tf
