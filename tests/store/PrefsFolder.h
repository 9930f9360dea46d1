// A fresh folder per test for prefs files, with the store closed and the log
// sink restored afterwards so tests cannot leak state into each other.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {

class PrefsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("tf_store_" + std::to_string(getpid()) + "_" + test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }

  void TearDown() override {
    PlayerPrefs::Close();
    SetLogSink(nullptr);
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path PrefsPath() const { return folder_ / "prefs.sqlite3"; }

  void OpenStore() {
    OpenResult result = PlayerPrefs::Open(PrefsPath());
    ASSERT_TRUE(result.ok()) << result.error;
  }

  void Reopen() {
    PlayerPrefs::Close();
    OpenStore();
  }

  void CaptureLog() {
    SetLogSink([this](std::string_view line) { logLines_.emplace_back(line); });
  }

  std::filesystem::path folder_;
  std::vector<std::string> logLines_;
};

}  // namespace tf
