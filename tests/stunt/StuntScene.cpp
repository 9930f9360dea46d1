/*
 * Runs the stunt scene on an engine with physics, UI and audio, against a settings store made for
 * the one test. Load writes the choices and LoadStored builds the scene from them; RunFor and
 * RunUntil then move time on in fixed 1/60 s frames. The lookups search the live scene on each
 * call, so they stay right after a reload. Strike and CrossFinish call the truck's contact
 * handlers directly: immediate effects can be checked at once, while timed ones need frames to run
 * first.
 */
#include "StuntScene.h"

#include <unistd.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WaypointContainer.h"
#include "scenes/Scenes.h"

namespace tf::test {

StuntScene::StuntScene() {
  // The process id keeps test processes that run side by side out of each other's store.
  prefsFile = std::filesystem::temp_directory_path() /
              ("tf_stunt_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite3");
  std::filesystem::remove(prefsFile);
  EXPECT_TRUE(PlayerPrefs::Open(prefsFile).ok());
  Device::Reset();
  engine = std::make_unique<Engine>();
  engine->AddSystem(std::make_unique<PhysicsSystem>());
  engine->AddSystem(std::make_unique<UiSystem>());
  engine->AddSystem(std::make_unique<AudioSystem>(false));
  SceneManager::AddToBuildList(std::string(kMainMenuScene), [] {});
  SceneManager::AddToBuildList(std::string(kStuntScene), BuildStuntScene);
}

StuntScene::~StuntScene() {
  // The engine goes first, so the scene is torn down while the store is still open.
  engine.reset();
  Device::Reset();
  PlayerPrefs::Close();
  for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile.string() + suffix);
}

void StuntScene::Load(int level, int truck) {
  PlayerPrefs::SetString("Race", "stuntlevel");
  PlayerPrefs::SetInt("currentlevel", level);
  PlayerPrefs::SetInt("selectedRaceCar", truck);
  LoadStored();
}

void StuntScene::LoadStored() {
  engine->LoadSceneNow(SceneManager::IndexOf(kStuntScene));
  engine->RunFrame(kFrame);
}

void StuntScene::RunFor(float seconds) {
  // Adding 0.5 rounds to the nearest frame: 0.6 s is 36 frames, which a division ending just under
  // 36 would otherwise cut to 35.
  for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) engine->RunFrame(kFrame);
}

bool StuntScene::RunUntil(const std::function<bool()>& done, float seconds) {
  for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) {
    if (done()) return true;
    engine->RunFrame(kFrame);
  }
  // One more look after the last frame, so a condition met by that frame still counts.
  return done();
}

void StuntScene::Autopilot() {
  GameObject* truck = engine->Find("playercar");
  ASSERT_NE(truck, nullptr);
  auto* line = FindObjectOfType<WaypointContainer>();
  ASSERT_NE(line, nullptr);
  auto* driver = truck->GetComponent<AIDriver>();
  if (!driver) driver = truck->AddComponent<AIDriver>();
  driver->JoinRoute(line);
  driver->SetEnabled(true);
}

Stunt_gManager* StuntScene::gm() const { return FindObjectOfType<Stunt_gManager>(); }

StuntPlayer* StuntScene::player() const { return gm() ? gm()->stuntplayer.get() : nullptr; }

// A null from Find counts as hidden, so a misspelt name looks the same as an object that is off.
bool StuntScene::Visible(const char* name) const { return engine->Find(name) != nullptr; }

std::string StuntScene::TextOf(const char* name) const {
  GameObject* object = engine->Find(name);
  Text* label = object ? object->GetComponent<Text>() : nullptr;
  return label ? label->text() : "<no label " + std::string(name) + ">";
}

GameObject* StuntScene::Obstacle(const std::string& tag) {
  GameObject* obstacle = GameObject::Create("StruckObject");
  obstacle->SetTag(tag);
  return obstacle;
}

void StuntScene::Strike(GameObject* obstacle, float kmh) {
  StuntPlayer* truck = player();
  ASSERT_NE(truck, nullptr);
  auto* body = truck->GetComponent<Rigidbody>();
  // The contact built below is given no speed, so the body's velocity has to carry it: 36 km/h
  // becomes 10 m/s along the truck's nose.
  body->SetVelocity(truck->transform().forward() * (kmh / 3.6f));
  Collision hit;
  hit.gameObject = obstacle;
  hit.transform = &obstacle->transform();
  hit.contacts.push_back({truck->transform().position(), glm::vec3(0, 0, -1)});
  truck->OnCollisionEnter(hit);
}

void StuntScene::CrossFinish() {
  GameObject* line = engine->Find("stuntfinishline");
  ASSERT_NE(line, nullptr);
  auto* volume = line->GetComponent<Collider>();
  ASSERT_NE(volume, nullptr);
  player()->OnTriggerEnter(*volume);
}

}  // namespace tf::test
