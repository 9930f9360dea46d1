/*
 * Checks what the game learns from and asks of the machine: memory size, platform defaults, the
 * quit flag and the opening of outside links. Device keeps its state for the whole process, so the
 * fixture resets it around each test. The link tests first swap in a lambda as the opener, then
 * put an xdg-open script on PATH to see what a separate program really receives.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { Device::Reset(); }
  void TearDown() override {
    Device::Reset();
    // Some tests install sinks that refer to their local variables, so no sink may outlive its
    // test.
    SetLogSink(nullptr);
  }
};

int MemTotalMB() {
  std::ifstream meminfo("/proc/meminfo");
  std::string label;
  long long kb = 0;
  // The first line of /proc/meminfo has the form "MemTotal: 16384000 kB", so reading one word and
  // one number is enough. That example gives 16384000 / 1024 = 16000 MB.
  meminfo >> label >> kb;
  return static_cast<int>(kb / 1024);
}

TEST_F(DeviceTest, MemoryComesFromTheSystemUnlessOverridden) {
  EXPECT_EQ(Device::memoryMB(), MemTotalMB());
  Device::SetMemoryOverrideMB(1024);
  EXPECT_EQ(Device::memoryMB(), 1024);
  Device::SetMemoryOverrideMB(std::nullopt);
  EXPECT_EQ(Device::memoryMB(), MemTotalMB());
}

TEST_F(DeviceTest, DesktopDefaultsAndQuit) {
  EXPECT_EQ(Device::platformKind(), PlatformKind::DesktopLinux);
  EXPECT_TRUE(Device::networkReachable());
  EXPECT_FALSE(Device::appStorePresent());
  EXPECT_FALSE(Device::quitRequested());
  Device::Quit();
  EXPECT_TRUE(Device::quitRequested());
}

TEST_F(DeviceTest, OpensTheConfiguredLinks) {
  std::vector<std::string> opened;
  Device::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  for (OutsideLink link : {OutsideLink::StorePage, OutsideLink::SocialPage, OutsideLink::PrivacyPage})
    EXPECT_TRUE(Device::OpenURL(link));
  const OutsideLinks& links = Device::links();
  // Comparing the whole list checks the order too, so two links swapped by mistake would fail.
  EXPECT_EQ(opened, (std::vector<std::string>{links.storePage, links.socialPage, links.privacyPage}));
}

TEST_F(DeviceTest, RefusesAnythingButAnHttpAddressOfAKnownLink) {
  std::vector<std::string> log;
  SetLogSink([&](std::string_view line) { log.emplace_back(line); });
  bool openerCalled = false;
  Device::SetUrlOpener([&](const std::string&) { return openerCalled = true; });

  // No enumerator has the value 42, so there is no address to look up and the call has to be
  // refused.
  EXPECT_FALSE(Device::OpenURL(static_cast<OutsideLink>(42)));
  // Covers other schemes, an empty address, a missing host, a space, a line break, and a leading
  // dash that a command could take for an option.
  for (std::string bad : {"file:///etc/passwd", "javascript:alert(1)", "", "http://", "https:///path",
                          "https://example.com/a b", "-https://example.com", "https://example.com/\n"}) {
    OutsideLinks links;
    links.privacyPage = bad;
    Device::SetLinks(links);
    EXPECT_FALSE(Device::OpenURL(OutsideLink::PrivacyPage)) << bad;
  }
  EXPECT_FALSE(openerCalled);
  // One line for the unknown link and one for each of the eight bad addresses.
  EXPECT_EQ(log.size(), 9u);
}

// A stand-in xdg-open on PATH that records the argument it was given.
class FakeXdgOpen : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    folder_ = fs::temp_directory_path() / ("tf_app_xdg_" + std::to_string(getpid()));
    fs::create_directories(folder_);
    // The value is copied into a string because a later setenv may invalidate the pointer that
    // getenv returned.
    oldPath_ = std::getenv("PATH");
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    fs::remove_all(folder_);
    DeviceTest::TearDown();
  }
  void Install() {
    fs::path script = folder_ / "xdg-open";
    // The temporary stream closes at the end of the statement, so the script is complete before it
    // can be run. The script itself writes to received.tmp and then renames it, so a file called
    // received is never seen half written.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/received.tmp\"\n"
                             "mv \"$(dirname \"$0\")/received.tmp\" \"$(dirname \"$0\")/received\"\n";
    fs::permissions(script, fs::perms::owner_all);
  }
  std::string WaitForReceived() {
    // Waits at most 500 times 10 ms, or about 5 s. If nothing arrives the result is an empty
    // string, which fails the caller's comparison.
    for (int i = 0; i < 500 && !fs::exists(folder_ / "received"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(folder_ / "received");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
  std::string oldPath_;
};

TEST_F(FakeXdgOpen, PassesTheAddressAsOneArgumentWithoutAShell) {
  Install();
  // The test folder comes first so that its xdg-open is found. The old entries stay because the
  // script needs mv and dirname.
  setenv("PATH", (folder_.string() + ":" + oldPath_).c_str(), 1);
  // A shell would expand these and leave a marker file behind.
  const std::string url = "https://example.com/?q=$(touch${IFS}" + (folder_ / "marker").string() +
                          ")&x=`id`;touch${IFS}" + (folder_ / "marker2").string();
  OutsideLinks links;
  links.storePage = url;
  Device::SetLinks(links);
  ASSERT_TRUE(Device::OpenURL(OutsideLink::StorePage));
  EXPECT_EQ(WaitForReceived(), url);
  EXPECT_FALSE(fs::exists(folder_ / "marker"));
  EXPECT_FALSE(fs::exists(folder_ / "marker2"));
}

TEST_F(FakeXdgOpen, AMissingOpenerIsLoggedNotFatal) {
  std::vector<std::string> log;
  SetLogSink([&](std::string_view line) { log.emplace_back(line); });
  // PATH now names only a folder without an xdg-open, since Install() was not called.
  setenv("PATH", folder_.c_str(), 1);
  EXPECT_FALSE(Device::OpenURL(OutsideLink::SocialPage));
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.front().find("xdg-open could not be started"), std::string::npos) << log.front();
}

}  // namespace
}  // namespace tf
