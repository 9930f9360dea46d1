// The sound a player hears, rendered offline through the mixer from the
// real menu and a real race: loudness of the two, clipping, stereo, and the
// pause. The recordings are written next to the test (sound_mix_menu.wav,
// sound_mix_race.wav) for listening and for sox.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "gameplay/GManger.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WaypointContainer.h"
#include "scenes/Scenes.h"

namespace tf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Loudness {
  double rmsDb = -200;   // both channels, dBFS
  double sideDb = -200;  // (left - right) / 2, dBFS: zero for a mono mix
  double peak = 0;       // 0..1
  int fullScale = 0;     // samples at +-32767 or beyond
};

// Turns a sum of squares into decibels of the mean square. The factor is 10 because squares are
// already power: samples of 0.1 have a mean square of 0.01, which gives -20 dB. No samples or pure
// silence return the floor of -200, since the division or the logarithm would have no finite
// result.
double Db(double sumSquares, size_t count) {
  return count == 0 || sumSquares <= 0 ? -200.0 : 10.0 * std::log10(sumSquares / static_cast<double>(count));
}

// Expects interleaved samples, left then right; an odd one at the end is ignored. The pair 16384,
// -16384 becomes 0.5 and -0.5: the squares add up to 0.5 over two samples, so rms is about -6 dB,
// and the side is 0.25 over one pair, also about -6 dB. Equal channels leave the side at -200.
Loudness Measure(const std::vector<std::int16_t>& stereo) {
  Loudness l;
  double all = 0, side = 0;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    double left = stereo[i] / 32768.0, right = stereo[i + 1] / 32768.0;
    all += left * left + right * right;
    side += (left - right) * (left - right) / 4;
    l.peak = std::max({l.peak, std::fabs(left), std::fabs(right)});
    // std::abs works on the sample widened to int, so -32768 becomes 32768 and is counted instead
    // of overflowing.
    l.fullScale += (std::abs(stereo[i]) >= 32767) + (std::abs(stereo[i + 1]) >= 32767);
  }
  l.rmsDb = Db(all, stereo.size());
  // The side signal has one value per pair, hence half the count used for rms.
  l.sideDb = Db(side, stereo.size() / 2);
  return l;
}

std::ostream& operator<<(std::ostream& out, const Loudness& l) {
  return out << "rms " << l.rmsDb << " dBFS, side " << l.sideDb << " dBFS, peak " << l.peak << ", " << l.fullScale
             << " samples at full scale";
}

class SoundMix : public ::testing::Test {
 protected:
  // The prefs are open before any system or scene exists, so code that reads them at start finds a
  // store. The audio system renders offline, and its pointer is kept because the recordings are
  // taken from it.
  SoundMix() {
    EXPECT_TRUE(PlayerPrefs::Open(prefsFile).ok());
    Device::Reset();
    Screen::SetSize(1280, 720);
    engine.AddSystem(std::make_unique<InputSystem>());
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.AddSystem(std::make_unique<UiSystem>());
    audio = static_cast<AudioSystem*>(engine.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Offline)));
    for (std::string_view name : {kStartupScene, kMainMenuScene, kDeathRaceScene, kStuntScene}) {
      SceneManager::Builder builder = [name] { GameObject::Create(std::string(name)); };
      if (name == kMainMenuScene) builder = BuildMainMenuScene;
      if (name == kDeathRaceScene) builder = BuildDeathRaceScene;
      SceneManager::AddToBuildList(std::string(name), builder);
    }
  }
  ~SoundMix() override {
    Device::Reset();
    PlayerPrefs::Close();
    for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile.string() + suffix);
  }

  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 0.5 s gives 30 frames, 20 s gives 1200.
    for (int i = static_cast<int>(seconds / kFrame + 0.5f); i > 0; --i) engine.RunFrame(kFrame);
  }
  // Captures only what is rendered during its own Run. The samples are taken out before the
  // capture is stopped.
  std::vector<std::int16_t> Record(float seconds) {
    audio->StartCapture();
    Run(seconds);
    std::vector<std::int16_t> out = audio->TakeCapture();
    audio->StopCapture();
    return out;
  }
  void Keep(const std::vector<std::int16_t>& stereo, const std::string& file) {
    WavFile::WriteStereo(stereo, audio->sampleRate(), file);
  }

  // The scene builder takes no arguments, so the level and car are stored in the prefs before the
  // load. One frame runs before returning, so callers search a scene that has already been
  // running.
  void LoadRace(int level) {
    PlayerPrefs::SetString("Race", "racelevel");
    PlayerPrefs::SetInt("currentlevel", level);
    PlayerPrefs::SetInt("selectedRaceCar", 0);
    PlayerPrefs::SetInt("autocontroller", 1);
    engine.LoadSceneNow(SceneManager::IndexOf(kDeathRaceScene));
    engine.RunFrame(kFrame);
  }
  // The player's truck driven along the level's route, as a player would drive it.
  void Autopilot() {
    GameObject* truck = engine.Find("playercar");
    ASSERT_NE(truck, nullptr);
    // Picks the route whose closest waypoint is nearest to the truck: with routes 4 m and 9 m
    // away, the first is joined. Starting from infinity lets the first route with waypoints win;
    // empty routes are skipped because they have no nearest point.
    WaypointContainer* best = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (WaypointContainer* route : FindObjectsOfType<WaypointContainer>()) {
      if (route->count() == 0) continue;
      float d = glm::length(route->position(route->Nearest(truck->transform().position())) -
                            truck->transform().position());
      if (d < nearest) {
        nearest = d;
        best = route;
      }
    }
    ASSERT_NE(best, nullptr);
    truck->AddComponent<AIDriver>()->JoinRoute(best);
  }

  const std::filesystem::path prefsFile = std::filesystem::temp_directory_path() /
                                          ("tf_sound_mix_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                           ".sqlite3");
  Engine engine;
  AudioSystem* audio = nullptr;
};

// The start of a race, from the camera's glide through the countdown to the
// pack racing, and the menu the player comes back to, at the volumes every
// scene stores as it starts.
TEST_F(SoundMix, ARaceIsAsLoudAsTheMenuNeverClipsAndIsStereo) {
  engine.LoadSceneNow(SceneManager::IndexOf(kMainMenuScene));
  Run(0.5f);
  LoadRace(0);
  Autopilot();
  std::vector<std::int16_t> race = Record(20.0f);
  Keep(race, "sound_mix_race.wav");
  engine.LoadSceneNow(SceneManager::IndexOf(kMainMenuScene));
  std::vector<std::int16_t> menu = Record(8.0f);
  Keep(menu, "sound_mix_menu.wav");

  Loudness m = Measure(menu), r = Measure(race);
  SCOPED_TRACE(::testing::Message() << "menu: " << m << "\nrace: " << r);
  EXPECT_EQ(m.fullScale, 0);
  EXPECT_EQ(r.fullScale, 0);
  // The margin of 0.001 is about 33 steps of a 16-bit sample, enough for rounding.
  EXPECT_LE(r.peak, Mixer::kCeiling + 1e-3);
  EXPECT_GT(m.rmsDb, -30) << "the menu is heard";
  // Three decibels either way is about half to twice the power.
  EXPECT_NEAR(r.rmsDb, m.rmsDb, 3.0);
  // A mono mix would measure -200 here, far below the limit.
  EXPECT_GT(r.sideDb, -60) << "the race is stereo: the other trucks are placed left and right";
}

TEST_F(SoundMix, ThePauseMenuIsQuietWithTheMusicOff) {
  PlayerPrefs::SetInt("musicon", 1);
  LoadRace(0);
  Autopilot();
  Run(8.0f);
  Loudness racing = Measure(Record(1.0f));
  EXPECT_GT(racing.rmsDb, -40) << "engines heard while racing";
  GManger* gm = FindObjectOfType<GManger>();
  ASSERT_NE(gm, nullptr);
  gm->PauseGame();
  // Six frames go by unrecorded, so sound still dying away after the pause does not count.
  Run(0.1f);
  Loudness paused = Measure(Record(2.0f));
  // The peak is tested instead of the average, because a short click would hardly show in two
  // seconds of rms.
  EXPECT_LT(paused.peak, 1e-3) << paused;
  gm->ResumeGame();
  Run(0.1f);
  EXPECT_GT(Measure(Record(1.0f)).rmsDb, -40) << "the engines come back";
}

}  // namespace
}  // namespace tf
