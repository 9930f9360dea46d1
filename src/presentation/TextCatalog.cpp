/*
 * Reads the text files in sorted order, checks each label and stores one text per language, so a
 * lookup gives a full list whatever the files lack. Load calls ReadFile for each file and ReadFile
 * calls AddLabel for each entry; all of them append to the same error list. The game reaches one
 * common catalog through Shared, which loads it at the first call unless SetShared has put one
 * there before.
 */
#include "presentation/TextCatalog.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "content/ContentCheck.h"
#include "content/ContentErrors.h"
#include "content/ContentFile.h"
#include "platform/core/Log.h"
#include "presentation/Languages.h"

namespace tf {
namespace {

std::optional<TextCatalog>& SharedSlot() {
  static std::optional<TextCatalog> shared;
  return shared;
}

}  // namespace

TextCatalog TextCatalog::Load(const std::filesystem::path& dataDir) {
  TextCatalog catalog;
  const std::filesystem::path dir = dataDir / "texts";
  // Keeps only the last folder name for messages: "game/data" gives "data/texts".
  const std::string dirLabel = (dataDir.lexically_normal().filename() / "texts").generic_string();
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With the error code a missing folder yields no entries instead of throwing, and is then
  // reported as having no text files.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  if (files.empty()) {
    catalog.errors_.push_back(dirLabel + ": no text files (*.json)");
    return catalog;
  }
  // Directory order is unspecified. Sorting makes the same file win each time when two define one
  // id, because the first definition is kept.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) catalog.ReadFile(file, dirLabel + "/" + file.filename().string());
  return catalog;
}

void TextCatalog::ReadFile(const std::filesystem::path& path, const std::string& label) {
  ContentErrors errors(errors_, label);
  std::optional<nlohmann::json> json = ReadContentFile(path, errors);
  if (!json) return;
  if (!json->is_object()) {
    errors.AddFileError("expected an object of label id -> texts per language");
    return;
  }
  for (const auto& [id, value] : json->items())
    if (!id.starts_with("_")) AddLabel(label, id, value);
}

void TextCatalog::AddLabel(const std::string& file, const std::string& id, const nlohmann::json& value) {
  ContentErrors errors(errors_, file);
  const std::string where = "label '" + id + "'";
  if (auto earlier = fileOf_.find(id); earlier != fileOf_.end()) {
    errors.Add(where, "already defined in " + earlier->second);
    return;
  }
  if (!value.is_array()) {
    errors.Add(where, "expected an array of " + std::to_string(Languages::kCount) + " texts, one per language");
    // The id is not recorded here, so a later file may still define it; otherwise Get treats it as
    // unknown.
    return;
  }
  Texts texts(Languages::kCount);
  std::vector<bool> missing(Languages::kCount, true);
  auto languageName = [](size_t i) {
    return std::to_string(i) + " (" + std::string(Languages::Get(int(i)).englishName) + ")";
  };
  for (size_t i = 0; i < value.size() && i < Languages::kCount; ++i) {
    if (value[i].is_string()) {
      texts[i] = value[i].get<std::string>();
      missing[i] = false;
    } else {
      errors.Add(where, "text for language " + languageName(i) + " is not a string");
    }
  }
  for (size_t i = value.size(); i < Languages::kCount; ++i)
    errors.Add(where, "no text for language " + languageName(i));
  if (value.size() > Languages::kCount)
    errors.Add(where, std::to_string(value.size()) + " texts, but the game has " + std::to_string(Languages::kCount) +
                          " languages");
  // Gaps take the text at index 0, or the id when that one is missing too. For ["Go", 5] index 1
  // and all later ones become "Go"; for [5, "Los"] index 0 becomes the id and "Los" stays.
  for (size_t i = 0; i < texts.size(); ++i)
    if (missing[i]) texts[i] = missing[0] ? id : texts[0];
  texts_.emplace(id, std::move(texts));
  fileOf_.emplace(id, file);
}

bool TextCatalog::Has(std::string_view id) const { return texts_.find(id) != texts_.end(); }

const TextCatalog::Texts& TextCatalog::Get(std::string_view id) const {
  if (auto found = texts_.find(id); found != texts_.end()) return found->second;
  auto unknown = unknown_.find(id);
  if (unknown == unknown_.end()) {
    Log("texts: no label '" + std::string(id) + "' in data/texts/*.json; showing the id");
    // The made-up texts are kept in the map, so the returned reference stays valid after the call
    // and the next request for this id logs nothing.
    unknown = unknown_.emplace(std::string(id), Texts(Languages::kCount, std::string(id))).first;
  }
  return unknown->second;
}

const TextCatalog& TextCatalog::Shared() {
  auto& shared = SharedSlot();
  if (!shared) {
    shared = Load(DefaultDataDir());
    for (const auto& error : shared->errors()) Log(error);
  }
  return *shared;
}

void TextCatalog::SetShared(TextCatalog catalog) { SharedSlot() = std::move(catalog); }

}  // namespace tf
