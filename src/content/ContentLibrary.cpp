/*
 * Loads the catalogs, then the race levels, then the stunt levels into one object, with every
 * problem going to the shared errors_ list. The order matters: label_ names the files in all
 * messages, and the level checks need the opponent counts from the vehicle catalog. Each level is
 * read, checked by itself and kept even when it has errors; afterwards the race levels are checked
 * as a set and the level folders are searched for files that the numbering does not cover.
 */
#include "content/ContentLibrary.h"

#include <algorithm>
#include <cstdio>
#include <regex>

#include "content/ContentFile.h"
#include "content/LevelCheck.h"
#include "content/LevelJson.h"
#include "content/LevelKind.h"

namespace tf {
namespace {

std::string Label(const std::filesystem::path& dataDir) {
  std::filesystem::path p = dataDir.lexically_normal();
  // A path ending in a slash has an empty file name, so "data/" takes its parent and is labelled
  // "data"; a bare root falls back to the full path.
  if (p.filename().empty()) p = p.parent_path();
  return p.filename().empty() ? p.string() : p.filename().string();
}

std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

template <typename Catalog, typename Reader>
void LoadCatalog(const std::filesystem::path& dataDir, const std::string& label, const char* name,
                 std::vector<std::string>& sink, Catalog& out, Reader read) {
  ContentErrors errors(sink, label + "/" + name);
  // A file that cannot be parsed leaves the catalog at its default value.
  if (auto json = ReadContentFile(dataDir / name, errors)) out = read(*json, errors);
}

// Files in folder that look like content but are not named as expected.
void ReportStrayFiles(const std::filesystem::path& folder, const std::string& label, const std::regex& expected,
                      std::vector<std::string>& sink) {
  std::error_code ec;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
  // Directory order is unspecified; sorting keeps the messages in the same order on every run.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names)
    if (!std::regex_match(name, expected))
      ContentErrors(sink, label + "/" + name).AddFileError("unexpected file (not read)");
}

}  // namespace

ContentLibrary ContentLibrary::Load(const std::filesystem::path& dataDir) {
  ContentLibrary lib;
  lib.label_ = Label(dataDir);
  lib.LoadCatalogs(dataDir);
  lib.LoadLevels(dataDir);
  lib.LoadStuntLevels(dataDir);
  return lib;
}

const LevelContent* ContentLibrary::level(int n) const {
  if (n < 0 || n >= static_cast<int>(levels_.size())) return nullptr;
  return levels_[static_cast<size_t>(n)].get();
}

std::string ContentLibrary::levelProblem(int n) const {
  if (n < 0 || n >= static_cast<int>(levelProblems_.size())) return "there is no level " + std::to_string(n);
  return levelProblems_[static_cast<size_t>(n)];
}

void ContentLibrary::LoadCatalogs(const std::filesystem::path& dataDir) {
  LoadCatalog(dataDir, label_, "vehicles.json", errors_, vehicles_, ReadVehicleCatalog);
  LoadCatalog(dataDir, label_, "weapons.json", errors_, weapons_, ReadWeaponCatalog);
  LoadCatalog(dataDir, label_, "tyres.json", errors_, tyres_, ReadTyreCatalog);
  LoadCatalog(dataDir, label_, "locations.json", errors_, locations_, ReadLocationCatalog);
}

void ContentLibrary::LoadLevels(const std::filesystem::path& dataDir) {
  const LevelLimits limits{static_cast<int>(vehicles_.raceOpponents.size()),
                           static_cast<int>(vehicles_.combatOpponents.size())};
  std::vector<const LevelContent*> all;
  for (int n = 0; n < kLevelCount; ++n) {
    const std::string name = "levels/level_" + TwoDigits(n) + ".json";
    ContentErrors errors(errors_, label_ + "/" + name);
    // errors_ is also the sink of errors, so the first line added after this point is this level's
    // first problem.
    const size_t before = errors_.size();
    std::unique_ptr<LevelContent> level;
    if (auto json = ReadContentFile(dataDir / name, errors)) {
      level = std::make_unique<LevelContent>(ReadLevel(*json, errors));
      CheckLevel(*level, n, limits, errors);
    }
    levelProblems_.push_back(errors_.size() > before ? errors_[before] : std::string());
    // The pointer stays valid after the move, because the level itself does not move; a null entry
    // keeps the index equal to the level number.
    all.push_back(level.get());
    levels_.push_back(std::move(level));
  }
  ContentErrors setErrors(errors_, label_ + "/levels");
  CheckLevelSet(all, setErrors);
  // The pattern takes any two digits, so a file such as level_60.json is not reported here but by
  // the loop below, and only once.
  ReportStrayFiles(dataDir / "levels", label_ + "/levels", std::regex(R"(level_(\d\d)\.json)"), errors_);
  for (int n = kLevelCount; n < 100; ++n)
    if (std::filesystem::exists(dataDir / ("levels/level_" + TwoDigits(n) + ".json")))
      ContentErrors(errors_, label_ + "/levels/level_" + TwoDigits(n) + ".json")
          .AddFileError("the game has levels 00 to " + std::to_string(kLevelCount - 1) + " only");
}

void ContentLibrary::LoadStuntLevels(const std::filesystem::path& dataDir) {
  int n = 0;
  for (;; ++n) {
    const std::string name = "stunt/stunt_" + TwoDigits(n) + ".json";
    if (!std::filesystem::exists(dataDir / name)) break;
    ContentErrors errors(errors_, label_ + "/" + name);
    if (auto json = ReadContentFile(dataDir / name, errors)) {
      stuntLevels_.push_back(ReadStuntLevel(*json, errors));
      CheckStuntLevel(stuntLevels_.back(), errors);
    } else {
      // An empty level holds the place, so that the index still matches the number in the file
      // name.
      stuntLevels_.emplace_back();
    }
  }
  ContentErrors folder(errors_, label_ + "/stunt");
  // The menu's stunt list has one button fewer than the scene has levels.
  if (n < 2) folder.AddFileError("needs stunt_00.json and at least one more stunt level, numbered without gaps");
  ReportStrayFiles(dataDir / "stunt", label_ + "/stunt", std::regex(R"(stunt_(\d\d)\.json)"), errors_);
  // With 00, 01 and 03 present, n stops at 2 and this reports stunt_03.json with stunt_02.json as
  // the missing one.
  for (int m = n + 1; m < 100; ++m)
    if (std::filesystem::exists(dataDir / ("stunt/stunt_" + TwoDigits(m) + ".json")))
      ContentErrors(errors_, label_ + "/stunt/stunt_" + TwoDigits(m) + ".json")
          .AddFileError("stunt levels are numbered without gaps; stunt_" + TwoDigits(n) + ".json is missing");
}

}  // namespace tf
