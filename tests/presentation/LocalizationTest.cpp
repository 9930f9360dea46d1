/*
 * Checks which of a label's texts reaches its Text component for the number stored under
 * "language" in PlayerPrefs. Each test works on a temporary prefs file of its own, so a test that
 * stores nothing runs with no language set. The number takes effect when a label wakes or is shown
 * again, which is why tests store it before BuildPanel or call Reopen after changing it. Show and
 * Attach are tested on bare labels, without the panel.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "presentation/Localization.h"
#include "presentation/TextCatalog.h"

namespace tf {
namespace {

// The position is the stored language number: 1 picks the Arabic text, 2 "Jugar", 3 "Jouer".
// Position 0 is also the fallback for a missing or out-of-range number.
const std::vector<std::string> kPlay{"Play", "العب", "Jugar", "Jouer", "Jogar"};

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run in parallel processes from sharing one
    // store.
    prefsFile_ = std::filesystem::temp_directory_path() /
                 ("tf_localization_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite3");
    ASSERT_TRUE(PlayerPrefs::Open(prefsFile_).ok());
  }
  void TearDown() override {
    PlayerPrefs::Close();
    // SQLite may leave its -wal and -shm files beside the database. Removing a file that does not
    // exist is no error, so the loop need not check.
    for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile_.string() + suffix);
  }

  // A panel with one localized label, built the way scenes build it: fields
  // set inside the build, woken after it.
  Text* BuildPanel() {
    engine_.BeginBuild();
    panel_ = GameObject::Create("panel");
    GameObject* labelObject = GameObject::Create("label", &panel_->transform());
    auto* label = labelObject->AddComponent<Text>();
    labelObject->AddComponent<LocalizeText>();
    auto* localization = labelObject->AddComponent<Localization>();
    localization->targetText = label;
    localization->languages = kPlay;
    engine_.EndBuild();
    return label;
  }
  // Toggles the parent, not the label, as a game panel would be closed and opened. Needs
  // BuildPanel first, which sets panel_.
  void Reopen() {
    panel_->SetActive(false);
    panel_->SetActive(true);
  }

  std::filesystem::path prefsFile_;
  Engine engine_;
  GameObject* panel_ = nullptr;
};

TEST_F(LocalizationTest, AbsentLanguageShowsTheFirstText) {
  Text* label = BuildPanel();
  EXPECT_EQ(label->text(), "Play");
  EXPECT_FALSE(label->GetComponent<LocalizeText>()->enabled());
}

TEST_F(LocalizationTest, RightToLeftLanguageGoesThroughTheShapingComponent) {
  PlayerPrefs::SetInt("language", 1);
  Text* label = BuildPanel();
  auto* shaping = label->GetComponent<LocalizeText>();
  EXPECT_TRUE(shaping->enabled());
  EXPECT_EQ(shaping->sourceText(), "العب");
  EXPECT_EQ(label->text(), "العب");
  EXPECT_EQ(label->direction(), TextDirection::RightToLeft);
  // BuildPanel never assigns localizeText, so the component has to find its sibling by itself.
  EXPECT_EQ(label->GetComponent<Localization>()->localizeText, shaping);
}

TEST_F(LocalizationTest, SwitchingBackAndReopeningThePanelShowsPlainText) {
  PlayerPrefs::SetInt("language", 1);
  Text* label = BuildPanel();
  PlayerPrefs::SetInt("language", 3);
  EXPECT_EQ(label->text(), "العب") << "a visible label keeps its text until it is shown again";
  Reopen();
  EXPECT_EQ(label->text(), "Jouer");
  EXPECT_FALSE(label->GetComponent<LocalizeText>()->enabled());
  EXPECT_EQ(label->direction(), TextDirection::Auto);
}

TEST_F(LocalizationTest, StoredValueOutsideTheLanguagesShowsEnglish) {
  PlayerPrefs::SetInt("language", 9);
  EXPECT_EQ(BuildPanel()->text(), "Play");
}

TEST_F(LocalizationTest, ShowAppliesTheRuleToChangingTexts) {
  GameObject* object = GameObject::Create("alert");
  auto* label = object->AddComponent<Text>();
  PlayerPrefs::SetInt("language", 1);
  Localization::Show(*label, kPlay);
  ASSERT_NE(object->GetComponent<LocalizeText>(), nullptr) << "Show adds the shaping component it needs";
  EXPECT_EQ(label->direction(), TextDirection::RightToLeft);
  // The second Show must also undo what the first left behind: the direction goes from RightToLeft
  // back to Auto.
  PlayerPrefs::SetInt("language", 2);
  Localization::Show(*label, kPlay);
  EXPECT_EQ(label->text(), "Jugar");
  EXPECT_EQ(label->direction(), TextDirection::Auto);
}

TEST_F(LocalizationTest, AttachFillsTheLabelFromTheCatalogInOneCall) {
  std::vector<std::string> log;
  // The sink holds a reference to the local log, so it is reset before the test returns. It is set
  // before the catalog loads, so a complaint logged by the load would fail the comparison at the
  // end.
  SetLogSink([&log](std::string_view line) { log.emplace_back(line); });
  PlayerPrefs::SetInt("language", 4);
  TextCatalog::SetShared(TextCatalog::Load(TRAILFIRE_DATA_DIR));
  auto* label = GameObject::Create("accept")->AddComponent<Text>();
  Localization& localization = Localization::Attach(*label, "consent_accept");
  EXPECT_EQ(label->text(), "Aceitar");
  EXPECT_EQ(localization.languages.size(), 5u);
  auto* unknown = GameObject::Create("unknown")->AddComponent<Text>();
  Localization::Attach(*unknown, "no_such_label");
  EXPECT_EQ(unknown->text(), "no_such_label");
  SetLogSink(nullptr);
  EXPECT_EQ(log, std::vector<std::string>{"texts: no label 'no_such_label' in data/texts/*.json; showing the id"});
}

}  // namespace
}  // namespace tf
