// Every content file the game reads, loaded and checked in one go: the 52
// race-and-combat levels, the stunt levels and the four catalogs. Loading never
// stops at a bad file; each problem is one line in errors(), naming the file
// and the field, and whatever could be read stays available.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/LevelContent.h"
#include "content/LocationCatalog.h"
#include "content/StuntLevel.h"
#include "content/TyreCatalog.h"
#include "content/VehicleCatalog.h"
#include "content/WeaponCatalog.h"

namespace tf {

class ContentLibrary {
 public:
  static ContentLibrary Load(const std::filesystem::path& dataDir);

  const std::vector<std::string>& errors() const { return errors_; }
  // Level n (0..51), or null when its file is missing or not JSON.
  const LevelContent* level(int n) const;
  // The first problem the reader or the check found in level n's file, "" when
  // it has none. A level with a problem must not be built or played.
  std::string levelProblem(int n) const;
  const std::vector<StuntLevel>& stuntLevels() const { return stuntLevels_; }
  const VehicleCatalog& vehicles() const { return vehicles_; }
  const WeaponCatalog& weapons() const { return weapons_; }
  const TyreCatalog& tyres() const { return tyres_; }
  const LocationCatalog& locations() const { return locations_; }

 private:
  void LoadCatalogs(const std::filesystem::path& dataDir);
  void LoadLevels(const std::filesystem::path& dataDir);
  void LoadStuntLevels(const std::filesystem::path& dataDir);

  std::string label_;  // how the data folder is named in messages, e.g. "data"
  std::vector<std::string> errors_;
  std::vector<std::unique_ptr<LevelContent>> levels_;
  std::vector<std::string> levelProblems_;
  std::vector<StuntLevel> stuntLevels_;
  VehicleCatalog vehicles_;
  WeaponCatalog weapons_;
  TyreCatalog tyres_;
  LocationCatalog locations_;
};

}  // namespace tf
