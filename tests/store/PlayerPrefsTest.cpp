/*
 * Pins down what PlayerPrefs promises to its callers: defaults for absent or mismatched keys, one
 * kind per key, saturating addition, exact values after a reopen, and where the file lives. Most
 * tests open a store in the fixture's folder, write through the static interface and read back.
 * Those that concern the disk call Reopen in between, so that the values must come from the file
 * and not from memory. The default path test needs no store and works on environment variables
 * instead.
 */
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "PrefsFolder.h"

namespace tf {
namespace {

using Prefs = PrefsFolder;

TEST_F(Prefs, AbsentKeysReadAsTheReadersDefault) {
  OpenStore();
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
  EXPECT_EQ(PlayerPrefs::KindOf("missing"), std::nullopt);
}

// PrefKey appends the numbers with no separator, so (1, 12) and (11, 2) both give "Player112".
// Callers that use two numbers must choose ranges that cannot collide.
TEST_F(Prefs, PrefKeyRunsNumbersTogetherSoDifferentSplitsShareAKey) {
  EXPECT_EQ(PrefKey("Player", 11, 2), "Player112");
  EXPECT_EQ(PrefKey("Stage"), "Stage");
  EXPECT_EQ(PrefKey("Lap", 0, -3), "Lap0-3");

  OpenStore();
  PlayerPrefs::SetInt(PrefKey("Player", 1, 12), 40);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKey("Player", 11, 2)), 40);
  PlayerPrefs::SetInt(PrefKey("Player", 11, 2), 41);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKey("Player", 1, 12)), 41);
  // One row proves that both spellings wrote to the same entry.
  EXPECT_EQ(PlayerPrefs::Dump().size(), 1u);
}

// There is no conversion between kinds, not even from int to float: "laps" holds 3 but reads as
// 0.0 through GetFloat. The key itself still counts as present.
TEST_F(Prefs, ReadingAnotherKindGivesThatReadsDefault) {
  OpenStore();
  PlayerPrefs::SetString("name", "x");
  PlayerPrefs::SetInt("laps", 3);
  PlayerPrefs::SetFloat("best", 61.25f);

  EXPECT_EQ(PlayerPrefs::GetInt("name"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("name", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("name", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("laps", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetFloat("laps"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("best", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("best"), "");
  EXPECT_TRUE(PlayerPrefs::HasKey("name"));
}

// A key has one kind at a time. Writing another kind drops the old value, so the old reader falls
// back to its default.
TEST_F(Prefs, WriteOfAnotherKindReplacesKindAndValueOnDisk) {
  OpenStore();
  PlayerPrefs::SetInt("slot", 5);
  PlayerPrefs::SetString("slot", "five");
  EXPECT_EQ(PlayerPrefs::KindOf("slot"), PrefKind::String);
  EXPECT_EQ(PlayerPrefs::GetString("slot"), "five");
  EXPECT_EQ(PlayerPrefs::GetInt("slot", -1), -1);

  PlayerPrefs::SetFloat("slot", 0.5f);
  Reopen();
  EXPECT_EQ(PlayerPrefs::KindOf("slot"), PrefKind::Float);
  EXPECT_EQ(PlayerPrefs::GetFloat("slot"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("slot", "gone"), "gone");
}

TEST_F(Prefs, AddIntSaturatesAtBothEndsOfTheIntRange) {
  OpenStore();
  // INT_MAX - 5 plus 1000 would pass the top by 995, so it stops at INT_MAX, while 7 - 10 stays in
  // range and gives -3.
  const struct {
    int stored, delta, expect;
  } cases[] = {{INT_MAX, 1, INT_MAX}, {INT_MAX - 5, 1000, INT_MAX}, {INT_MIN, -1, INT_MIN}, {7, -10, -3}};
  for (const auto& c : cases) {
    PlayerPrefs::SetInt("cash", c.stored);
    EXPECT_EQ(PlayerPrefs::AddInt("cash", c.delta), c.expect);
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), c.expect);
  }
  // An absent key counts as 0, so the sum is the delta itself.
  EXPECT_EQ(PlayerPrefs::AddInt("absent", 5), 5);
}

TEST_F(Prefs, ValuesSurviveReopenBitForBit) {
  const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // These values expose a trip through text or a plain comparison: negative zero, the smallest
  // denormal, infinity and a NaN with payload bits.
  const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                          std::bit_cast<float>(0x7fc01234u)};
  // The explicit length of 10 covers "nul", the zero byte and "inside"; without it the string
  // would end at the zero. The last entry would break a statement built by pasting text together.
  const std::string strings[] = {"", "Ünïcödé 🚚", std::string("nul\0inside", 10), "'); DROP TABLE prefs; --"};
  OpenStore();
  for (std::size_t i = 0; i < std::size(ints); ++i) PlayerPrefs::SetInt(PrefKey("int", i), ints[i]);
  for (std::size_t i = 0; i < std::size(floats); ++i) PlayerPrefs::SetFloat(PrefKey("float", i), floats[i]);
  for (std::size_t i = 0; i < std::size(strings); ++i) PlayerPrefs::SetString(PrefKey("string", i), strings[i]);
  PlayerPrefs::SetString("", "empty key");
  PlayerPrefs::SetInt(std::string("k\0ey", 4), 9);

  Reopen();
  // The default of 42 is none of the stored numbers, so a lost entry cannot pass for a stored 0.
  for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(PlayerPrefs::GetInt(PrefKey("int", i), 42), ints[i]);
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    // Compared as bits, because a NaN is unequal to itself and -0.0 equals 0.0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat(PrefKey("float", i), 42.0f)),
              std::bit_cast<std::uint32_t>(floats[i]))
        << "float " << i;
  }
  for (std::size_t i = 0; i < std::size(strings); ++i)
    EXPECT_EQ(PlayerPrefs::GetString(PrefKey("string", i)), strings[i]);
  EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
  EXPECT_EQ(PlayerPrefs::GetInt(std::string("k\0ey", 4)), 9);
  // The key with a zero byte inside must not be cut down to "k".
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST_F(Prefs, DeletedKeyStaysDeletedAfterReopen) {
  OpenStore();
  PlayerPrefs::SetInt("coins", 300);
  PlayerPrefs::SetInt("kept", 1);
  PlayerPrefs::DeleteKey("coins");
  // Deleting a key that was never set is allowed and leaves the others alone.
  PlayerPrefs::DeleteKey("never-set");
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);

  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
}

TEST_F(Prefs, DumpIsSortedWithShortestFloats) {
  // Written out of order, so the sorted result cannot come from the order of insertion.
  OpenStore();
  PlayerPrefs::SetString("c", "hi there");
  PlayerPrefs::SetInt("b", -3);
  PlayerPrefs::SetFloat("a", 0.1f);
  PlayerPrefs::SetFloat("d", 2.0f);
  PlayerPrefs::SetFloat("e", 1e-7f);
  using Rows = std::vector<std::pair<std::string, std::string>>;
  // Floats appear as the shortest text that still identifies them: 0.1f is "0.1", not the longer
  // decimal expansion, and 2.0f loses its point.
  EXPECT_EQ(PlayerPrefs::Dump(), (Rows{{"a", "0.1"}, {"b", "-3"}, {"c", "hi there"}, {"d", "2"}, {"e", "1e-07"}}));
}

TEST_F(Prefs, OpenCreatesMissingParentFolders) {
  std::filesystem::path nested = folder_ / "a" / "b" / "prefs.sqlite3";
  OpenResult result = PlayerPrefs::Open(nested);
  ASSERT_TRUE(result.ok()) << result.error;
  PlayerPrefs::SetInt("x", 1);
  EXPECT_TRUE(std::filesystem::exists(nested));
}

TEST(PrefsDefaultPath, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdgDataHome;  // nullptr: unset
    std::filesystem::path expected;
  };
  // Both variables are copied before setenv runs, since the pointers from getenv may not outlive a
  // change to the environment. The optional keeps an unset variable apart from an empty one.
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const std::optional<std::string> xdg = savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
  setenv("HOME", "/home/driver", 1);
  // Only an absolute XDG_DATA_HOME counts. Unset, empty and relative values all fall back to
  // .local/share under HOME.
  const Case cases[] = {
      {"/data/xdg", "/data/xdg/trailfire/prefs.sqlite3"},
      {nullptr, "/home/driver/.local/share/trailfire/prefs.sqlite3"},
      {"", "/home/driver/.local/share/trailfire/prefs.sqlite3"},
      {"relative/dir", "/home/driver/.local/share/trailfire/prefs.sqlite3"},
  };
  for (const Case& c : cases) {
    if (c.xdgDataHome) {
      setenv("XDG_DATA_HOME", c.xdgDataHome, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(PlayerPrefs::DefaultPath(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
  // The environment belongs to the whole process, so later tests would otherwise see the changed
  // values.
  setenv("HOME", savedHome.c_str(), 1);
  if (xdg) {
    setenv("XDG_DATA_HOME", xdg->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace tf
