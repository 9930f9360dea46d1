/*
 * Checks how script text becomes steps and which error a bad script gives. ScriptLoader::Parse
 * takes the text and a name to use in messages, while Load first reads the text from a file.
 * Argument counts and values are checked during loading, for built-in commands as well as those in
 * ScriptRegistry, so a faulty script is refused before a step has run.
 */
#include <gtest/gtest.h>

#include "platform/app/Script.h"
#include "platform/core/ScriptRegistry.h"

namespace tf {
namespace {

TEST(ScriptLoader, ErrorsNameFileLineAndReason) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"jump 3", "run.txt:1: unknown command 'jump'"},
      {"# intro\n\nwait", "run.txt:3: 'wait' takes 1 argument (wait SECONDS), got 0"},
      {"wait soon", "run.txt:1: wait expects seconds of 0 or more, not 'soon'"},
      {"frames 1.5", "run.txt:1: frames expects a whole number of 0 or more, not '1.5'"},
      {"frames 2\npref put cash int 1", "run.txt:2: pref expects 'set', not 'put'"},
      {"pref set cash double 1", "run.txt:1: pref set expects int, float or string, not 'double'"},
      {"pref set cash int 1.5", "run.txt:1: '1.5' is not a 32-bit integer"},
      {"pref set cash int 99999999999", "run.txt:1: '99999999999' is not a 32-bit integer"},
      {"pref set speed float fast", "run.txt:1: 'fast' is not a number"},
      {"expect-pref cash", "run.txt:1: 'expect-pref' takes 2 arguments (expect-pref KEY VALUE), got 1"},
      {"quit now", "run.txt:1: 'quit' takes 0 arguments (quit), got 1"},
      {"print-text \"score", "run.txt:1: a quoted word is not closed"},
      // Commands of modules still to come are checked by their arity.
      {"hold gas", "run.txt:1: 'hold' takes 2 arguments (hold NAME SECONDS), got 1"},
      {"tap", "run.txt:1: 'tap' takes 1 argument (tap NAME), got 0"},
  };
  // The whole message is compared, so a change of wording or of a command's usage text has to be
  // made here as well.
  for (const Case& c : cases) EXPECT_EQ(ScriptLoader::Parse(c.text, "run.txt").error, c.error) << c.text;
}

TEST(ScriptLoader, SkipsCommentsAndKeepsQuotedWordsWhole) {
  LoadedScript loaded = ScriptLoader::Parse(
      "# set up\n\n   pref set name string \"Big \\\"J\\\" Joe\"  # trailing\r\nexpect-text label \"#1\"\n"
      "expect-pref empty \"\"\n",
      "run.txt");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  ASSERT_EQ(loaded.script.steps.size(), 3u);
  // The comment and the blank line give no steps, but they still count towards the line number.
  EXPECT_EQ(loaded.script.steps[0].line, 3);
  EXPECT_EQ(loaded.script.steps[0].args, (std::vector<std::string>{"set", "name", "string", "Big \"J\" Joe"}));
  // Inside quotes "#" is an ordinary character and starts no comment.
  EXPECT_EQ(loaded.script.steps[1].args, (std::vector<std::string>{"label", "#1"}));
  // An empty pair of quotes is an argument of its own. Without it expect-pref would have one
  // argument instead of two.
  EXPECT_EQ(loaded.script.steps[2].args, (std::vector<std::string>{"empty", ""}));
}

TEST(ScriptLoader, RegisteredCommandsCheckTheirOwnArguments) {
  // The check returns an empty text when the arguments are fine and the complaint otherwise. It
  // reads a[1], so it depends on there being two arguments. The command has no function to run
  // because the script is only parsed.
  ScriptRegistry::Register("key", {"key KEY down|up", 2, 2,
                                   [](const std::vector<std::string>& a) {
                                     return a[1] == "down" || a[1] == "up" ? "" : "key expects down or up";
                                   },
                                   nullptr});
  EXPECT_TRUE(ScriptLoader::Parse("key left down", "k.txt").ok());
  EXPECT_EQ(ScriptLoader::Parse("key left sideways", "k.txt").error, "k.txt:1: key expects down or up");
  // The registry is shared by the whole process, so "key" would otherwise stay known to later
  // tests.
  ScriptRegistry::Unregister("key");
}

TEST(ScriptLoader, MissingFileIsAClearError) {
  EXPECT_EQ(ScriptLoader::Load("/nonexistent/run.txt").error, "/nonexistent/run.txt: cannot read the script");
}

TEST(ScriptLoader, FoldersEndlessDevicesAndAByteOrderMarkGetASoundAnswer) {
  EXPECT_EQ(ScriptLoader::Load("/tmp").error, "/tmp: is a folder, not a script");
  // /dev/zero never ends, so the loader has to stop at its limit of 1024 * 1024 bytes and cannot
  // rely on reaching the end of the file.
  EXPECT_EQ(ScriptLoader::Load("/dev/zero").error, "/dev/zero: longer than 1048576 bytes; scripts are at most that");
  // The three bytes are the UTF-8 byte order mark. The literal is split after them because the "f"
  // of "frames" is a hexadecimal digit and would be read as part of the last escape.
  const LoadedScript marked = ScriptLoader::Parse(
      "\xEF\xBB\xBF"
      "frames 2\nframes 3\n",
      "bom.script");
  ASSERT_TRUE(marked.ok()) << marked.error;
  EXPECT_EQ(marked.script.steps.size(), 2u);
  EXPECT_FALSE(ScriptLoader::Parse("frames 2\n\xEF\xBB\xBF"
                                   "frames 3\n",
                                   "bom.script")
                   .ok())
      << "a mark only starts a file";
}

}  // namespace
}  // namespace tf
