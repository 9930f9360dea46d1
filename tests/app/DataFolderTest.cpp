// The data folder lookup: override, installed copy, source tree, in that order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/device/DataFolder.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Builds a small installed prefix and a source tree below a temporary root. The installed data
// folder is prefix/share/trailfire, reached from the program in prefix/bin. SetUp leaves it out,
// so a test decides with Install() whether an installed copy exists.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("trailfire_datafolder_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "prefix" / "bin");
    fs::create_directories(root_ / "src" / "data");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Install() { fs::create_directories(installed()); }
  fs::path executable() const { return root_ / "prefix" / "bin" / "trailfire"; }
  fs::path installed() const { return root_ / "prefix" / "share" / "trailfire"; }
  fs::path source() const { return root_ / "src" / "data"; }
  fs::path root_;
};

TEST_F(DataFolderTest, InstalledCopyBesideTheProgramWinsOverTheSourceTree) {
  // The three values are the override, the program's path and the source data folder. An empty
  // first value means no override.
  EXPECT_EQ(FindDataFolder({{}, executable(), source()}), source());
  Install();
  EXPECT_EQ(FindDataFolder({{}, executable(), source()}), installed());
}

TEST_F(DataFolderTest, OverrideWinsEvenWhenItDoesNotExist) {
  Install();
  // The override is returned unchecked, so a mistyped one does not quietly fall back to another
  // folder.
  EXPECT_EQ(FindDataFolder({fs::path("/nowhere/data"), executable(), source()}), fs::path("/nowhere/data"));
}

TEST_F(DataFolderTest, NothingFoundNamesTheInstalledPlace) {
  // When neither folder exists the installed path is still returned. The last case below has no
  // program path to derive it from, so the source folder is the answer.
  EXPECT_EQ(FindDataFolder({{}, executable(), root_ / "gone"}), installed());
  EXPECT_EQ(FindDataFolder({{}, executable(), {}}), installed());
  EXPECT_EQ(FindDataFolder({{}, {}, source()}), source());
}

TEST_F(DataFolderTest, ThisProcessReadsTheEnvironmentAndItsOwnFile) {
  ::setenv("TRAILFIRE_DATA_DIR", "/elsewhere/data", 1);
  EXPECT_EQ(DataFolder(), fs::path("/elsewhere/data"));
  ::setenv("TRAILFIRE_DATA_DIR", "", 1);
  // The places are read while the variable is set but empty, so removing it afterwards does not
  // change them.
  const DataFolderPlaces places = DataFolderPlacesOfThisProcess();
  EXPECT_FALSE(places.overrideDir) << "an empty override counts as unset";
  ::unsetenv("TRAILFIRE_DATA_DIR");
  // This is the file name of the running test program, so renaming that program breaks the check.
  EXPECT_EQ(places.executable.filename(), "app_tests");
  EXPECT_TRUE(fs::is_directory(places.sourceDataDir)) << places.sourceDataDir;
}

}  // namespace
}  // namespace tf
