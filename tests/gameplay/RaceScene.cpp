/*
 * Plays the race scene in fixed frames on an engine built anew for each test. The race takes its
 * level, truck and steering from the PlayerPrefs store, so these are written before the scene
 * loads; after that, time passes only when the engine is stepped. The store, Device and Input are
 * shared by the whole process, so construction and destruction both clear them.
 */
#include "RaceScene.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WaypointContainer.h"
#include "scenes/Scenes.h"

namespace tf::test {

RaceScene::RaceScene() {
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(test.begin(), test.end(), '/', '_');  // parameterised names
  // The process id and the test name keep the stores of tests running side by side apart; a file
  // left by an aborted run is removed first.
  prefsFile = std::filesystem::temp_directory_path() /
              ("tf_gameplay_" + std::to_string(getpid()) + "_" + test + ".sqlite3");
  std::filesystem::remove(prefsFile);
  EXPECT_TRUE(PlayerPrefs::Open(prefsFile).ok());
  Device::Reset();
  Input::Reset();
  engine = std::make_unique<Engine>();
  engine->AddSystem(std::make_unique<InputSystem>());
  engine->AddSystem(std::make_unique<PhysicsSystem>());
  engine->AddSystem(std::make_unique<UiSystem>());
  engine->AddSystem(std::make_unique<AudioSystem>(false));
  SceneManager::AddToBuildList("MainMenu", [] {});
  SceneManager::AddToBuildList(std::string(kDeathRaceScene), BuildDeathRaceScene);
}

RaceScene::~RaceScene() {
  // The scene is torn down while the store is still open, and the store closes before its files
  // go.
  engine.reset();
  Input::Reset();
  Device::Reset();
  PlayerPrefs::Close();
  for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile.string() + suffix);
}

void RaceScene::Load(int level, int truck) {
  PlayerPrefs::SetString("Race", "racelevel");
  PlayerPrefs::SetInt("currentlevel", level);
  PlayerPrefs::SetInt("selectedRaceCar", truck);
  // Without a stored steering choice the scene opens the setcontroller panel and holds the
  // countdown back.
  PlayerPrefs::SetInt("autocontroller", 1);
  LoadStored();
}

void RaceScene::LoadStored() {
  engine->LoadSceneNow(SceneManager::IndexOf(kDeathRaceScene));
  engine->RunFrame(kFrame);
}

void RaceScene::RunFor(float seconds) {
  // Rounds to whole frames, so 0.5 s gives 30 even if the division comes out just below.
  for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) engine->RunFrame(kFrame);
}

bool RaceScene::RunUntil(const std::function<bool()>& done, float seconds) {
  for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) {
    if (done()) return true;
    engine->RunFrame(kFrame);
  }
  // A condition met by the last frame still counts.
  return done();
}

void RaceScene::Autopilot() {
  GameObject* truck = engine->Find("playercar");
  // A failure here leaves only this method; the calling test runs on.
  ASSERT_NE(truck, nullptr);
  WaypointContainer* best = nullptr;
  float nearest = std::numeric_limits<float>::infinity();
  for (WaypointContainer* route : FindObjectsOfType<WaypointContainer>()) {
    if (route->count() == 0) continue;
    const float d = glm::length(route->position(route->Nearest(truck->transform().position())) -
                                truck->transform().position());
    if (d < nearest) {
      nearest = d;
      best = route;
    }
  }
  ASSERT_NE(best, nullptr);
  truck->AddComponent<AIDriver>()->JoinRoute(best);
}

GManger* RaceScene::gm() const { return FindObjectOfType<GManger>(); }

bool RaceScene::Visible(const char* name) const { return engine->Find(name) != nullptr; }

}  // namespace tf::test
