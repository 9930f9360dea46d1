/*
 * Writes small JSON files into a temporary data/texts folder, loads them with TextCatalog::Load
 * and compares the errors and texts that come out. Every fixture test starts with that folder
 * empty and deletes it afterwards. The last test uses no fixture and loads the project's real data
 * folder, which must give no errors.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "presentation/TextCatalog.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

class TextCatalogTest : public ::testing::Test {
 protected:
  // Clears the folder first, in case an earlier process with the same id left files behind.
  TextCatalogTest() : data_(fs::temp_directory_path() / ("tf_texts_" + std::to_string(getpid())) / "data") {
    fs::remove_all(data_.parent_path());
    fs::create_directories(data_ / "texts");
  }
  ~TextCatalogTest() override { fs::remove_all(data_.parent_path()); }

  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // reads it.
  void Write(const std::string& name, const std::string& json) { std::ofstream(data_ / "texts" / name) << json; }

  fs::path data_;
};

struct BrokenCase {
  const char* file;
  const char* error;
};

TEST_F(TextCatalogTest, EachProblemNamesTheFileAndTheLabel) {
  const BrokenCase cases[] = {
      {R"({"play": ["Play", "العب", "Jugar"]})", "data/texts/a.json: label 'play': no text for language 3 (French)"},
      {R"({"play": ["Play", "العب", "Jugar", "Jouer", "Jogar", "Spielen"]})",
       "data/texts/a.json: label 'play': 6 texts, but the game has 5 languages"},
      {R"({"play": "Play"})", "data/texts/a.json: label 'play': expected an array of 5 texts, one per language"},
      {R"({"play": ["Play", 2, "Jugar", "Jouer", "Jogar"]})",
       "data/texts/a.json: label 'play': text for language 1 (Arabic) is not a string"},
      {R"(["play"])", "data/texts/a.json: expected an object of label id -> texts per language"},
      {R"({"play": )", "data/texts/a.json: play: parse error at line 1"},
  };
  for (const BrokenCase& c : cases) {
    // Each case overwrites the same file, so Load sees one problem at a time.
    Write("a.json", c.file);
    TextCatalog catalog = TextCatalog::Load(data_);
    ASSERT_FALSE(catalog.errors().empty()) << c.file;
    // Only the beginning is compared, which leaves the rest of a parse error's wording open.
    EXPECT_TRUE(catalog.errors()[0].starts_with(c.error)) << catalog.errors()[0];
  }
}

TEST_F(TextCatalogTest, MissingLanguagesFallBackToEnglishAndNotesAreSkipped) {
  Write("a.json", R"({"_note": "not a label", "play": ["Play", "العب"]})");
  TextCatalog catalog = TextCatalog::Load(data_);
  EXPECT_FALSE(catalog.Has("_note"));
  // Languages 2 to 4 have no text and take the one at 0. A short list is still reported as an
  // error, as the first broken case shows, yet the label stays usable.
  EXPECT_EQ(catalog.Get("play"), (TextCatalog::Texts{"Play", "العب", "Play", "Play", "Play"}));
}

TEST_F(TextCatalogTest, ReadsEveryFileAndRejectsAnIdDefinedTwice) {
  Write("menu.json", R"({"play": ["Play", "العب", "Jugar", "Jouer", "Jogar"]})");
  Write("startup.json",
        R"({"play": ["Go", "", "", "", ""], "accept": ["Accept", "قبول", "Aceptar", "Accepter", "Aceitar"]})");
  TextCatalog catalog = TextCatalog::Load(data_);
  EXPECT_EQ(catalog.errors(),
            std::vector<std::string>{"data/texts/startup.json: label 'play': already defined in data/texts/menu.json"});
  // The first definition wins, which relies on menu.json being read before startup.json. Only the
  // repeated label is refused: "accept" from the same file still loads.
  EXPECT_EQ(catalog.Get("play")[2], "Jugar");
  EXPECT_EQ(catalog.Get("accept")[3], "Accepter");
}

TEST_F(TextCatalogTest, AnEmptyFolderIsOneError) {
  EXPECT_EQ(TextCatalog::Load(data_).errors(), std::vector<std::string>{"data/texts: no text files (*.json)"});
}

TEST(ShippedTexts, EveryLabelHasEveryLanguage) {
  TextCatalog catalog = TextCatalog::Load(TRAILFIRE_DATA_DIR);
  EXPECT_EQ(catalog.errors(), std::vector<std::string>{});
  EXPECT_TRUE(catalog.Has("consent_accept"));
}

}  // namespace
}  // namespace tf
