// The race scene's texts in the player's language, and the name a new player
// is shown under before choosing one.
#include <functional>
#include <string>

#include "RaceScene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/LocalizeText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace tf::test {
namespace {

class RaceTexts : public RaceScene {
 protected:
  // A missing object or component comes back as a message naming it, so a failed comparison says
  // what was absent instead of crashing.
  std::string TextOf(const char* name) {
    GameObject* object = engine->Find(name);
    if (!object) return std::string("<no ") + name + ">";
    auto* text = object->GetComponent<Text>();
    return text ? text->text() : std::string("<no text on ") + name + ">";
  }
};

TEST_F(RaceTexts, HudPauseMenuAndResultFollowTheLanguage) {
  struct Case {
    int language;
    const char* position;
    const char* name;
    const char* checkpoints;
    const char* resume;
    const char* failed;
  } cases[] = {{0, "POSITION", "Driver", "Check Points :0/", "RESUME", "LEVEL FAILED"},
               {2, "POSICIÓN", "Piloto", "Puntos de control: 0/", "CONTINUAR", "NIVEL FALLIDO"},
               {3, "POSITION", "Pilote", "Points de contrôle : 0/", "REPRENDRE", "NIVEAU ÉCHOUÉ"}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("language", c.language);
    Load(29);  // a checkpoint race: player panel, checkpoint count
    RunFor(5);
    EXPECT_EQ(TextOf("PositionCaption"), c.position);
    EXPECT_EQ(TextOf("playerName"), c.name) << "a new player has a name on the HUD";
    // Compares the beginning only: rfind from 0 can match nowhere but at the start, and the total
    // after the slash is left open.
    EXPECT_EQ(TextOf("checkpoints").rfind(c.checkpoints, 0), 0u) << TextOf("checkpoints");
    gm()->PauseGame();
    EXPECT_EQ(TextOf("ResumeGameText"), c.resume);
    // The menu text is read while paused, since Find returns nothing for a hidden object. The game
    // must resume before the loss, or no game time would pass for its screen.
    gm()->ResumeGame();
    gm()->missionLose();
    RunFor(5);
    EXPECT_EQ(TextOf("_missionloseTitle"), c.failed);
  }
}

TEST_F(RaceTexts, ArabicGoesThroughTheRightToLeftShaping) {
  PlayerPrefs::SetInt("language", 1);
  Load(0);
  RunFor(5);
  for (const char* name : {"PositionCaption", "playerName", "CarResetBtnText", "Nostexttag"}) {
    GameObject* object = engine->Find(name);
    ASSERT_NE(object, nullptr) << name;
    auto* shaping = object->GetComponent<LocalizeText>();
    ASSERT_NE(shaping, nullptr) << name;
    // The component being there is not enough; it must also be switched on.
    EXPECT_TRUE(shaping->enabled()) << name;
    const std::string shown = object->GetComponent<Text>()->text();
    EXPECT_FALSE(shown.empty()) << name;
    // Latin capitals would betray text left untranslated: the default name Driver would fail on
    // its D, while digits and lower case pass.
    EXPECT_EQ(shown.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << name << ": " << shown;
  }
}

TEST_F(RaceTexts, RankLabelsOverTheTrucksFollowTheLanguage) {
  struct Case {
    int language;
    // The place reached is not fixed, so each case checks the form of the label: 3rd, 3º or a bare
    // 3 would pass in turn.
    std::function<bool(const std::string&)> reads;
    const char* what;
  } cases[] = {
      {0,
       [](const std::string& t) {
         return t.ends_with("st") || t.ends_with("nd") || t.ends_with("rd") || t.ends_with("th");
       },
       "English ordinal"},
      {2, [](const std::string& t) { return t.ends_with("º"); }, "Spanish ordinal"},
      {1, [](const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; },
       "Arabic: the number alone"}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("language", c.language);
    Load(0);
    Autopilot();
    // About 4.5 s of this go to the start, leaving some 7.5 s of driving for the labels to appear.
    RunFor(12);
    GameObject* label = engine->Find("postionText");
    ASSERT_NE(label, nullptr) << c.what;
    const std::string shown = label->GetComponent<TextMesh>()->text();
    EXPECT_TRUE(c.reads(shown)) << c.what << ": " << shown;
  }
}

// The stored name is shown exactly as it was saved, in the place where a new player reads Driver.
TEST_F(RaceTexts, AChosenNameReplacesTheDefault) {
  PlayerPrefs::SetString("playername", "Road Hog");
  Load(0);
  RunFor(5);
  EXPECT_EQ(TextOf("playerName"), "Road Hog");
}

}  // namespace
}  // namespace tf::test
