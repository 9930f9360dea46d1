/*
 * Checks how program arguments become options, and which exit status the program gives.
 * CommandLine::Parse returns the options together with an error text and does not exit itself, so
 * the first tests read its result directly. RunMain then sends arguments through App::Main inside
 * the test process, with the output captured, to check the status and the text for bad options,
 * help and a content check.
 */
#include <gtest/gtest.h>

#include "platform/app/App.h"
#include "platform/app/CommandLine.h"

namespace tf {
namespace {

TEST(CommandLine, GoodArgumentsFillTheOptions) {
  // Both ways of giving a value are mixed here, as in "--prefs /tmp/p.db" and "--scene=MainMenu".
  ParsedCommandLine parsed = CommandLine::Parse({"--headless", "--prefs", "/tmp/p.db", "--scene=MainMenu", "--script",
                                                 "run.txt", "--device-memory", "1024", "--offline",
                                                 "--app-store-present", "--analytics-log=a.jsonl", "--window",
                                                 "800x600", "--fullscreen", "--frame-time", "0.02"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const AppOptions& o = parsed.options;
  EXPECT_TRUE(o.headless && o.offline && o.appStorePresent && o.fullscreen);
  EXPECT_EQ(o.prefsPath, "/tmp/p.db");
  EXPECT_EQ(o.scene, "MainMenu");
  EXPECT_EQ(o.script, "run.txt");
  EXPECT_EQ(o.deviceMemoryMB, 1024);
  EXPECT_EQ(o.analyticsLog, "a.jsonl");
  EXPECT_EQ(o.windowWidth, 800);
  EXPECT_EQ(o.windowHeight, 600);
  EXPECT_FLOAT_EQ(o.frameTime, 0.02f);
  EXPECT_FALSE(o.checkContent || o.help || o.version);
}

TEST(CommandLine, NoArgumentsGiveTheDefaults) {
  ParsedCommandLine parsed = CommandLine::Parse({});
  ASSERT_TRUE(parsed.ok());
  EXPECT_FALSE(parsed.options.headless);
  // prefsPath and scene are tested for being set at all, which is not the same as holding an empty
  // string.
  EXPECT_FALSE(parsed.options.prefsPath || parsed.options.scene || parsed.options.deviceMemoryMB);
  EXPECT_FLOAT_EQ(parsed.options.frameTime, 1.0f / 60.0f);
}

TEST(CommandLine, BadArgumentsNameTheProblem) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Window sizes face two limits. 16384 is too long for a side, while 8192x8192 has allowed sides
  // but 67,108,864 pixels, more than the 33,177,600 of 7680x4320. The "nan" case matters because
  // NaN fails every ordered comparison, so a test for "too small or too large" alone would let it
  // pass.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"level3"}, "unknown option 'level3'"},
      {{"--prefs"}, "--prefs needs a value"},
      {{"--scene="}, "--scene needs a value"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--window", "800"}, "--window expects WIDTHxHEIGHT"},
      {{"--window", "0x600"}, "--window expects WIDTHxHEIGHT"},
      {{"--window", "800x600x2"}, "--window expects WIDTHxHEIGHT"},
      {{"--window", "16384x16384"}, "at most 8192 a side and 7680x4320 in all"},
      {{"--window", "8192x8192"}, "at most 8192 a side and 7680x4320 in all"},
      {{"--device-memory", "-5"}, "--device-memory expects a positive whole number"},
      {{"--device-memory", "2GB"}, "--device-memory expects a positive whole number"},
      {{"--frame-time", "0"}, "--frame-time expects seconds"},
      {{"--frame-time", "nan"}, "--frame-time expects seconds"},
      {{"--frame-time", "5"}, "--frame-time expects seconds"},
  };
  for (const Case& c : cases) {
    ParsedCommandLine parsed = CommandLine::Parse(c.args);
    // Looks for the expected text anywhere in the message, so the message may say more. An
    // argument list accepted by mistake leaves no such text and fails here too.
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.args[0] << ": " << parsed.error;
  }
}

// Calls App::Main as the system would, with the program name at index 0. The pointers in argv
// refer to the strings in args, so the name has to be inserted before they are collected, and args
// must stay unchanged until the call returns.
int RunMain(std::vector<std::string> args, GameHooks hooks = {}) {
  args.insert(args.begin(), "trailfire");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return App::Main(static_cast<int>(argv.size()), argv.data(), std::move(hooks));
}

TEST(CommandLine, BadOptionsExitWithStatus2AndTheUsage) {
  for (std::vector<std::string> args : {std::vector<std::string>{"--nope"}, {"--window", "big"}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunMain(args), 2);
    // Reading the captured text also ends the capture. GoogleTest allows one capture of a stream
    // at a time, so this has to happen before the next round starts another.
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("usage: trailfire"), std::string::npos) << err;
  }
}

TEST(CommandLine, HelpAndContentCheckExitWithoutRunning) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunMain({"--help"}), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("usage: trailfire"), std::string::npos);

  GameHooks hooks;
  hooks.checkContent = [](std::ostream& out) {
    out << "checked\n";
    // The status 1 differs from the 0 of a normal exit, which shows that the hook's own result
    // becomes the exit status.
    return 1;
  };
  hooks.registerScenes = [] { FAIL() << "a content check builds no scenes"; };
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunMain({"--check-content"}, hooks), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "checked\n");
}

}  // namespace
}  // namespace tf
