/*
 * Checks the renderer without a display, the two script commands that come with it, and PNG files
 * written and read back. The headless tests add a RenderSystem to an Engine and then look its
 * commands up in the ScriptRegistry, so the system has to be added first. A command is used in two
 * steps: validate judges the arguments, then run does the work and reports a status.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/render/ImageFile.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"

namespace tf {
namespace {

TEST(RenderSystemHeadless, OpensNothingClearsTheOverlayAndRefusesScreenshots) {
  Engine engine;
  RenderOptions options;
  options.headless = true;
  auto* renderer = static_cast<RenderSystem*>(engine.AddSystem(std::make_unique<RenderSystem>(options)));
  EXPECT_TRUE(renderer->headless());
  EXPECT_EQ(renderer->window(), nullptr);
  // A frame must empty the overlay even when nothing is drawn, or quads would pile up from frame
  // to frame.
  renderer->overlay().AddQuad(nullptr, {0, 0}, {10, 10}, {0, 0}, {1, 1}, glm::vec4(1));
  engine.RunFrame(1.0f / 60.0f);
  EXPECT_TRUE(renderer->overlay().batches().empty());
  EXPECT_FALSE(renderer->SaveScreenshot("/tmp/never.png"));
  EXPECT_NE(renderer->lastScreenshotError().find("headless"), std::string::npos);

  const ScriptCommand* cmd = ScriptRegistry::Find("screenshot");
  ASSERT_NE(cmd, nullptr);
  // validate returns an empty string for arguments it accepts and a message otherwise.
  EXPECT_NE(cmd->validate({"shot.jpg"}), "");
  EXPECT_EQ(cmd->validate({"shot.png"}), "");
  std::vector<std::string> args{"shot.png"};
  std::ostringstream out;
  ScriptCall call{args, 0, 0.0f, out, ""};
  // The name is valid, so the failure shows only when the command runs. Its error carries both the
  // file and the reason.
  EXPECT_EQ(cmd->run(call), ScriptStatus::Failed);
  EXPECT_NE(call.error.find("shot.png"), std::string::npos);
  EXPECT_NE(call.error.find("headless"), std::string::npos);
}

TEST(RenderSystemHeadless, QualityCommandSetsTheLevelAndRejectsOthers) {
  Engine engine;
  RenderOptions options;
  options.headless = true;
  engine.AddSystem(std::make_unique<RenderSystem>(options));
  const ScriptCommand* cmd = ScriptRegistry::Find("quality");
  ASSERT_NE(cmd, nullptr);
  // Besides numbers out of range, the command turns down text that a lenient parser might take,
  // such as 1.5 or 007.
  for (const char* bad : {"3", "-1", "x", "", "1.5", "007"}) EXPECT_NE(cmd->validate({bad}), "") << bad;
  std::vector<std::string> args{"0"};
  ASSERT_EQ(cmd->validate(args), "");
  std::ostringstream out;
  ScriptCall call{args, 0, 0.0f, out, ""};
  EXPECT_EQ(cmd->run(call), ScriptStatus::Done);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  // The level outlives this engine, so it is set back for the tests that follow.
  QualitySettings::SetQualityLevel(1);
}

TEST(ImageFile, PngRoundTripAndErrorsNameTheFile) {
  std::string path = ::testing::TempDir() + "render_roundtrip.png";
  // Four RGBA pixels, 16 bytes. The partly transparent ones would come back changed if colour were
  // multiplied by alpha: 0, 255, 0, 128 would turn into 0, 128, 0, 128.
  std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 40};
  std::string error;
  ASSERT_TRUE(ImageFile::WritePng(path, 2, 2, rgba, error)) << error;
  auto tex = Texture::LoadPng(path, error);
  ASSERT_NE(tex, nullptr) << error;
  EXPECT_EQ(tex->width(), 2);
  EXPECT_EQ(tex->pixels(), rgba);
  std::remove(path.c_str());

  EXPECT_EQ(Texture::LoadPng("/nonexistent/mud.png", error), nullptr);
  EXPECT_NE(error.find("/nonexistent/mud.png"), std::string::npos);
  // The error string is reused, so finding the new path in it shows that this call wrote its own
  // message.
  EXPECT_FALSE(ImageFile::WritePng("/nonexistent/dir/shot.png", 2, 2, rgba, error));
  EXPECT_NE(error.find("/nonexistent/dir/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace tf
