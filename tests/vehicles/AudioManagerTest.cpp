/*
 * Checks how AudioManager ties stored preferences to sources, settings widgets and the effects
 * bus. A test seeds PlayerPrefs, builds a scene by hand, then triggers the manager through
 * Checksound or through a frame that runs its start, and reads back what changed. Slider listeners
 * lead back into Set_Sound and Set_bgvolume, so moving a slider writes the store as well as the
 * sources. The start overwrites both stored volumes, so a test that wants its own values to last
 * must set them after the first frame or run no frame.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Engine.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "presentation/AudioManager.h"

namespace tf {
namespace {

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    EXPECT_TRUE(PlayerPrefs::Open(prefsFile).ok());
    // The engine takes the system over through the unique_ptr; audio is a borrowed pointer that is
    // good for as long as the engine member lives.
    audio = static_cast<AudioSystem*>(engine.AddSystem(std::make_unique<AudioSystem>(false)));
  }
  ~AudioManagerTest() override {
    PlayerPrefs::Close();
    // SQLite may keep a write-ahead log and a shared-memory file beside the database. They go
    // after Close, and removing one that does not exist is no error.
    for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile.string() + suffix);
  }

  // A scene's audio manager with its sources and settings widgets, the
  // sliders bound to the volume operations as the scenes bind them.
  AudioManager* Scene() {
    GameObject* root = GameObject::Create("AudioManager");
    auto* manager = root->AddComponent<AudioManager>();
    auto source = [&](const char* name) {
      return GameObject::Create(name, &root->transform())->AddComponent<AudioSource>();
    };
    manager->audioplay = source("audioplay");
    manager->audioeff = source("audioeff");
    manager->BG_mainmenu = source("BG_mainmenu");
    manager->Music_gameply = {SoundBank::Get("race_music")};
    // The order counts: Smallclip_Sound is expected to play "click", the second entry, and not
    // "coin".
    manager->Aclip = {SoundBank::Get("coin"), SoundBank::Get("click")};
    manager->soundbtn = GameObject::Create("soundbtn")->AddComponent<Toggle>();
    manager->musicbtn = GameObject::Create("musicbtn")->AddComponent<Toggle>();
    manager->soundsld = GameObject::Create("soundsld")->AddComponent<Slider>();
    manager->musicsld = GameObject::Create("musicsld")->AddComponent<Slider>();
    // Both listeners keep the raw manager pointer, while the sliders are root objects that do not
    // go away with the manager. A test must not move a slider once its manager has been destroyed.
    manager->soundsld->onValueChanged.AddListener([manager](float v) { manager->Set_Sound(v); });
    manager->musicsld->onValueChanged.AddListener([manager](float v) { manager->Set_bgvolume(v); });
    return manager;
  }

  // The test's name is part of the path, so tests running side by side do not share a store. The
  // initializer runs before the constructor body, which opens the file.
  const std::filesystem::path prefsFile =
      std::filesystem::temp_directory_path() /
      ("tf_audio_manager_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".sqlite3");
  Engine engine;
  AudioSystem* audio = nullptr;
};

TEST_F(AudioManagerTest, EveryStartStoresBothVolumesAsTwoTenths) {
  // A value stored beforehand shows that the start overwrites it, rather than just filling in a
  // missing key.
  PlayerPrefs::SetFloat("gamesound", 0.9f);
  Scene();
  engine.RunFrame(0.02f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("gamesound"), 0.2f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("gamemusic"), 0.2f);
}

TEST_F(AudioManagerTest, InvertedTogglesSwitchSlidersSourcesAndTheSoundFlag) {
  struct Case {
    int stored;  // -1: absent
    bool on;
  };
  // The stored choice is inverted: 0 or no key means on, 1 means off. The absent case has to come
  // first, because the store outlives the loop's rounds and later rounds write both keys.
  for (Case c : {Case{-1, true}, Case{0, true}, Case{1, false}}) {
    if (c.stored >= 0) {
      PlayerPrefs::SetInt("musicon", c.stored);
      PlayerPrefs::SetInt("soundon", c.stored);
    }
    AudioManager* manager = Scene();
    // The flag and both toggles begin at the opposite of the expected state, so the checks pass
    // only if Checksound writes them.
    manager->soundcheck = !c.on;
    manager->musicbtn->SetIsOnWithoutNotify(!c.on);
    manager->soundbtn->SetIsOnWithoutNotify(!c.on);
    manager->Checksound();
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(manager->BG_mainmenu->clip(), manager->Music_gameply[0]);
    EXPECT_EQ(manager->BG_mainmenu->isPlaying(), c.on);
    EXPECT_EQ(manager->musicbtn->isOn(), c.on);
    EXPECT_EQ(manager->musicsld->gameObject().activeSelf(), c.on);
    EXPECT_EQ(manager->soundbtn->isOn(), c.on);
    EXPECT_EQ(manager->soundsld->gameObject().activeSelf(), c.on);
    EXPECT_EQ(manager->soundcheck, c.on);
  }
}

TEST_F(AudioManagerTest, AChoiceOtherThanZeroOrOneLeavesTheSceneAsBuilt) {
  // Neither number is 0 or 1, so no branch may apply. The mixed state set up below would show a
  // change in either direction.
  PlayerPrefs::SetInt("musicon", 2);
  PlayerPrefs::SetInt("soundon", 7);
  AudioManager* manager = Scene();
  manager->soundcheck = false;
  manager->soundsld->gameObject().SetActive(false);
  manager->musicbtn->SetIsOnWithoutNotify(true);
  manager->Checksound();
  EXPECT_FALSE(manager->soundcheck);
  EXPECT_FALSE(manager->soundsld->gameObject().activeSelf());
  EXPECT_TRUE(manager->musicbtn->isOn());
  EXPECT_FALSE(manager->BG_mainmenu->isPlaying());
}

TEST_F(AudioManagerTest, AbsentVolumesMeanFullAndStoredOnesAreApplied) {
  AudioManager* manager = Scene();
  manager->Checksound();  // before its start: nothing stored yet
  // Holds when the key is still absent or when full volume was stored; a different stored value
  // fails.
  EXPECT_FALSE(PlayerPrefs::HasKey("gamesound") && PlayerPrefs::GetFloat("gamesound") != 1.0f);
  EXPECT_FLOAT_EQ(manager->audioplay->volume(), 1);
  EXPECT_FLOAT_EQ(manager->audioeff->volume(), 1);
  EXPECT_FLOAT_EQ(manager->soundsld->value(), 1);
  EXPECT_FLOAT_EQ(manager->BG_mainmenu->volume(), 1);
  EXPECT_FLOAT_EQ(manager->musicsld->value(), 1);
  // Two different values, so that mixing up the sound and music keys would show.
  PlayerPrefs::SetFloat("gamesound", 0.3f);
  PlayerPrefs::SetFloat("gamemusic", 0.6f);
  manager->Checksound();
  EXPECT_FLOAT_EQ(manager->audioeff->volume(), 0.3f);
  EXPECT_FLOAT_EQ(manager->soundsld->value(), 0.3f);
  EXPECT_FLOAT_EQ(manager->BG_mainmenu->volume(), 0.6f);
  EXPECT_FLOAT_EQ(audio->busVolume(AudioBus::Effects), 0.3f) << "the trucks follow the sound volume";
  EXPECT_FLOAT_EQ(audio->busVolume(AudioBus::Music), 1.0f) << "the music source carries its own volume";
}

TEST_F(AudioManagerTest, AVolumeChosenOnTheSliderIsStoredUntilTheNextSceneStarts) {
  AudioManager* manager = Scene();
  // The start must run before the sliders move, since it stores 0.2 and would wipe out the 0.5
  // chosen below.
  engine.RunFrame(0.02f);
  manager->soundsld->SetValue(0.5f);
  manager->musicsld->SetValue(0.5f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("gamesound"), 0.5f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("gamemusic"), 0.5f);
  EXPECT_FLOAT_EQ(manager->audioeff->volume(), 0.5f);
  EXPECT_FLOAT_EQ(audio->busVolume(AudioBus::Effects), 0.5f);
  Destroy(&manager->gameObject());
  Scene();  // the next scene load
  engine.RunFrame(0.02f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("gamesound"), 0.2f);
}

TEST_F(AudioManagerTest, TheClickPlaysOnlyWhileSoundIsOn) {
  AudioManager* manager = Scene();
  manager->Smallclip_Sound();
  manager->soundcheck = false;
  manager->Smallclip_Sound();
  // Exactly one entry: the first call played, and the second, with soundcheck off, added nothing.
  EXPECT_EQ(audio->playedClips(), std::vector<std::string>{"click"});
}

}  // namespace
}  // namespace tf
