// Every fixed text of the game by label id, read from data/texts/*.json (one
// file per scene, each an object of label id -> array of texts by language
// index; keys starting with "_" are notes). Loading checks that each label
// has exactly one string per language and that no id is defined twice; each
// problem is one line naming the file and the label id, and the game goes on:
// a missing language shows the English text, an unknown id shows the id.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class TextCatalog {
 public:
  using Texts = std::vector<std::string>;  // one per language index

  // Reads dataDir/texts/*.json in name order.
  static TextCatalog Load(const std::filesystem::path& dataDir);

  // The texts of a label id; for an unknown id, the id itself in every
  // language (logged once per id).
  const Texts& Get(std::string_view id) const;
  bool Has(std::string_view id) const;
  const std::vector<std::string>& errors() const { return errors_; }

  // The game's catalog: DefaultDataDir(), loaded on first use, each error
  // logged once.
  static const TextCatalog& Shared();
  // Replaces the game's catalog (tests).
  static void SetShared(TextCatalog catalog);

 private:
  void ReadFile(const std::filesystem::path& path, const std::string& label);
  void AddLabel(const std::string& file, const std::string& id, const nlohmann::json& value);

  std::map<std::string, Texts, std::less<>> texts_;
  std::map<std::string, std::string, std::less<>> fileOf_;
  std::vector<std::string> errors_;
  mutable std::map<std::string, Texts, std::less<>> unknown_;
};

}  // namespace tf
