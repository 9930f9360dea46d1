// Where the game's content folder is on this machine, decided at run time in
// one place: the TRAILFIRE_DATA_DIR override, then the installed copy beside
// the program (PREFIX/bin/trailfire reads PREFIX/share/trailfire), then the
// source tree the program was built from, so a developer's build runs as is.
#pragma once

#include <filesystem>
#include <optional>

namespace tf {

// What the lookup looks at; the real values come from DataFolderPlacesOfThisProcess().
struct DataFolderPlaces {
  std::optional<std::filesystem::path> overrideDir;  // the environment's, when set and not empty
  std::filesystem::path executable;                  // this program's file, empty when unknown
  std::filesystem::path sourceDataDir;               // the source tree's data/, empty when not built in
};

// The installed place for an executable: its folder's ../share/trailfire.
std::filesystem::path InstalledDataDir(const std::filesystem::path& executable);

// The override as given; else the first of the installed and source folders
// that exists; else the installed place (or the source folder when the
// executable is unknown), so the content errors name where it should be.
std::filesystem::path FindDataFolder(const DataFolderPlaces& places);

DataFolderPlaces DataFolderPlacesOfThisProcess();

// FindDataFolder(DataFolderPlacesOfThisProcess()), looked up on every call so
// a changed override takes effect.
std::filesystem::path DataFolder();

}  // namespace tf
