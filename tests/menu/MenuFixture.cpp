/*
 * Runs the real menu scene on an engine without a window and drives it frame by frame. The
 * constructor opens an empty store in a folder of its own, resets the static Device and Input
 * state, then adds the systems and registers the scenes. The menu itself loads only in Start(), so
 * a test can store settings first. Taps are injected as pointer input and take effect through the
 * frames that follow, and the destructor resets the static state and deletes the folder.
 */
#include "MenuFixture.h"

#include <unistd.h>

#include <stdexcept>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiScriptCommands.h"
#include "platform/ui/UiSystem.h"
#include "scenes/Scenes.h"

namespace tf::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Any id would do, as long as the press and the release in Tap() share it.
constexpr int kPointer = 7;

// The real menu between empty stand-ins, in the game's scene order: the
// level scenes are other modules' work and only their loading is tested here.
void RegisterMenuAndStandIns() {
  for (std::string_view name : {kStartupScene, kMainMenuScene, kDeathRaceScene, kStuntScene}) {
    // `name` is captured by value because the builder runs after this loop variable is gone.
    SceneManager::Builder builder = [name] { GameObject::Create(std::string(name)); };
    if (name == kMainMenuScene) builder = BuildMainMenuScene;
    SceneManager::AddToBuildList(std::string(name), builder);
  }
}

}  // namespace

MenuFixture::MenuFixture() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Process id, suite and test name keep tests that run at the same time apart. The folder is
  // still emptied first, as a killed run may have left one behind under the same id.
  folder_ = std::filesystem::temp_directory_path() /
            ("tf_menu_" + std::to_string(getpid()) + "_" + test->test_suite_name() + "_" + test->name());
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  EXPECT_TRUE(PlayerPrefs::Open(folder_ / "prefs.sqlite3").ok());
  Device::Reset();
  Input::Reset();
  Screen::SetSize(1280, 720);
  engine.AddSystem(std::make_unique<InputSystem>());
  engine.AddSystem(std::make_unique<UiSystem>());
  // The engine owns the system; audio_ only points to it.
  audio_ = static_cast<AudioSystem*>(engine.AddSystem(std::make_unique<AudioSystem>(false)));
  RegisterMenuAndStandIns();
}

MenuFixture::~MenuFixture() {
  Input::Reset();
  Device::Reset();
  // The store closes before its file is deleted. `engine` is a member, so it is destroyed after
  // this body, with the store already closed.
  PlayerPrefs::Close();
  std::filesystem::remove_all(folder_);
}

// A second call loads the scene anew over the same store, which is how tests play a later visit.
void MenuFixture::Start() {
  engine.LoadSceneNow(SceneManager::IndexOf("MainMenu"));
  Frames(2);
}

void MenuFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
}

// Rounds to whole frames: 2.1 seconds become 126.
void MenuFixture::Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

void MenuFixture::Tap(const std::string& name) {
  GameObject& object = Object(name);
  // A failed ASSERT returns from Tap() only; the calling test carries on.
  ASSERT_TRUE(UiSystem::IsVisible(object)) << name << " is hidden";
  const glm::vec2 at = UiRectOf(object).center();
  Input::InjectPointer(kPointer, at, true);
  Frames();
  Input::InjectPointer(kPointer, at, false);
  Frames();
}

GameObject& MenuFixture::Object(const std::string& name) {
  GameObject* object = FindNamed(name);
  // The exception fails the test with the missing name, where a null reference would crash the
  // whole run.
  if (!object) throw std::runtime_error("no object named " + name);
  return *object;
}

bool MenuFixture::Visible(const std::string& name) { return UiSystem::IsVisible(Object(name)); }

bool MenuFixture::Playable(const std::string& name) {
  auto* button = Object(name).GetComponent<Button>();
  return button && button->interactable;
}

// Needs a loaded menu, so Start() has to come first.
MainMenuManager& MenuFixture::menu() { return *FindObjectOfType<MainMenuManager>(); }

std::vector<std::string> MenuFixture::TakePlayedClips() {
  std::vector<std::string> played = audio_->playedClips();
  audio_->ClearPlayedClips();
  return played;
}

UnlockWithRewardAd& MenuFixture::rewardUnlock() { return *FindObjectOfType<UnlockWithRewardAd>(); }

}  // namespace tf::test
