// A headless engine with the ad test double installed, a fresh prefs store,
// a device above the memory gate with network, and the game's four scenes
// (empty) in the build list. StartAds() creates the ad manager and runs it
// through initialization.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsCallerManager.h"
#include "ads/CreateAdManager.h"
#include "platform/ads/AdsSystem.h"
#include "platform/ads/FakeAdsSdk.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr const char* kScenes[] = {"Startup", "MainMenu", "DeathRace_Final", "Stunt"};

  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("tf_ads_" + std::to_string(getpid()) + "_" + test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    OpenResult opened = PlayerPrefs::Open(folder_ / "prefs.sqlite3");
    ASSERT_TRUE(opened.ok()) << opened.error;
    Device::Reset();
    Device::SetMemoryOverrideMB(2048);
    Device::SetNetworkReachable(true);
    SetLogSink([this](std::string_view line) { logLines_.emplace_back(line); });
    engine_ = std::make_unique<Engine>();
    for (const char* scene : kScenes) SceneManager::AddToBuildList(scene, [] {});
  }

  void TearDown() override {
    engine_.reset();
    fake_ = nullptr;
    manager_ = nullptr;
    logLines_.clear();
    SetLogSink(nullptr);
    PlayerPrefs::Close();
    Device::Reset();
    std::filesystem::remove_all(folder_);
  }

  FakeAdsSdk& InstallFake() {
    auto fake = std::make_unique<FakeAdsSdk>();
    fake_ = fake.get();
    engine_->AddSystem(std::make_unique<AdsSystem>(std::move(fake)));
    return *fake_;
  }

  // Creates the manager in `scene`, runs past its 0.2 s delayed start,
  // completes the SDK's initialization and runs the frame that serves it.
  AdsCallerManager& StartAds(const char* scene = "MainMenu") {
    if (!fake_) InstallFake();
    engine_->LoadSceneNow(SceneManager::IndexOf(scene));
    manager_ = CreateAdManager();
    RunSeconds(0.25f);
    fake_->CompleteInitialize();
    Frame();
    return *manager_;
  }

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) engine_->RunFrame(0.02f);
  }
  void RunSeconds(float seconds) { Frame(static_cast<int>(seconds / 0.02f) + 1); }

  void LoadScene(const char* scene) {
    SceneManager::LoadScene(scene);
    Frame();
  }

  bool Logged(const std::string& line) const {
    return std::find(logLines_.begin(), logLines_.end(), line) != logLines_.end();
  }

  std::filesystem::path folder_;
  std::vector<std::string> logLines_;
  std::unique_ptr<Engine> engine_;
  FakeAdsSdk* fake_ = nullptr;
  AdsCallerManager* manager_ = nullptr;
};

}  // namespace tf
