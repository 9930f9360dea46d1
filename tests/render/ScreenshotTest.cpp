// Draws the demo scene in a real window (under Xvfb with software GL in
// CI) and checks the picture roughly: sky above, ground below, the overlay
// on top, and the demo's HUD where it is laid out. Skips when no display can
// be opened.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "DemoHud.h"
#include "DemoScene.h"
#include "platform/core/Engine.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/render/ImageFile.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiSystem.h"

namespace tf {
namespace {

// Puts a magenta square in the top-left corner of every frame's overlay.
class OverlayMarker final : public Component {
 public:
  void LateUpdate() override {
    image.width = image.height = 2;
    image.rgba.assign(16, 255);
    for (int i = 0; i < 4; ++i) image.rgba[i * 4 + 1] = 0;  // magenta
    Engine::Get().GetSystem<RenderSystem>()->overlay().AddQuad(&image, {10, 10}, {50, 50}, {0, 0}, {1, 1},
                                                               glm::vec4(1));
  }
  OverlayImage image;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  glm::vec3 at(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
  }
  // Share of pixels in rows [y0, y1) that pass.
  template <class Pred>
  float Share(int y0, int y1, Pred pred) const {
    int n = 0, hit = 0;
    for (int y = y0; y < y1; y += 2)
      for (int x = 0; x < width; x += 2, ++n) hit += pred(at(x, y)) ? 1 : 0;
    return static_cast<float>(hit) / static_cast<float>(n);
  }
};

// What the HUD run reports about its labels, read while the engine lives.
struct HudFacts {
  bool truckLabelVisible = false;
  glm::vec2 truckLabelAt{0.0f};
  std::size_t arabicGlyphs = 0;
};

void DrawDemo(bool gles, int quality, const std::string& path, Picture& picture, HudFacts* hud = nullptr) {
  RenderSettings::Reset();
  QualitySettings::SetQualityLevel(quality);
  Engine engine;
  RenderOptions options;
  options.window.gles = gles;
  options.dynamicResolution = false;  // the level's own scale, whatever the machine's load
  if (hud) engine.AddSystem(std::make_unique<UiSystem>());
  auto* renderer = static_cast<RenderSystem*>(engine.AddSystem(std::make_unique<RenderSystem>(options)));
  if (renderer->headless()) GTEST_SKIP() << "no display: " << renderer->startError();
  demo::DemoSceneObjects scene = demo::DemoScene::Build();
  demo::DemoHudObjects widgets;
  if (hud) widgets = demo::DemoHud::Build(scene.leadTruck);
  GameObject::Create("Marker")->AddComponent<OverlayMarker>();
  for (int i = 0; i < 20; ++i) engine.RunFrame(1.0f / 60.0f);
  // Through the script command, as automation scripts take them.
  const ScriptCommand* screenshot = ScriptRegistry::Find("screenshot");
  ASSERT_NE(screenshot, nullptr);
  std::vector<std::string> args{path};
  std::ostringstream out;
  ScriptCall call{args, 0, 0.0f, out, ""};
  ASSERT_EQ(screenshot->run(call), ScriptStatus::Running);
  engine.RunFrame(1.0f / 60.0f);
  call.frame = 1;
  ASSERT_EQ(screenshot->run(call), ScriptStatus::Done) << call.error;
  const RenderStats& stats = renderer->stats();
  EXPECT_GT(stats.particles, 0);
  // The forest shares meshes and materials: many instances per draw.
  EXPECT_GT(stats.instances, 150);
  EXPECT_LT(stats.drawCalls * 4, stats.instances);
  if (hud) {
    hud->truckLabelVisible = widgets.truckLabel->visible();
    hud->truckLabelAt = widgets.truckLabel->screenPosition();
    hud->arabicGlyphs = widgets.arabicTitle->block().glyphs.size();
  }
  std::string error;
  ASSERT_TRUE(ImageFile::ReadPng(path, picture.width, picture.height, picture.rgba, error)) << error;
  RenderSettings::Reset();
  QualitySettings::SetQualityLevel(1);
}

void ExpectOutdoorScene(const Picture& pic) {
  ASSERT_GT(pic.width, 100);
  const int h = pic.height;
  auto skyish = [](glm::vec3 c) { return c.b > 0.55f && c.b > c.r && c.b >= c.g * 0.95f; };
  auto groundish = [](glm::vec3 c) { return c.b < c.g || c.b < c.r; };
  EXPECT_GT(pic.Share(h / 10, h / 6, skyish), 0.8f) << "sky at the top";
  EXPECT_GT(pic.Share(h * 3 / 4, h, groundish), 0.9f) << "terrain and road at the bottom";
  EXPECT_GT(pic.Share(h / 4, h * 3 / 4, [](glm::vec3 c) { return c.g > c.r && c.g > c.b; }), 0.1f)
      << "grass and trees in between";
  std::set<int> colours;
  for (int y = 0; y < h; y += 7)
    for (int x = 0; x < pic.width; x += 7) {
      glm::ivec3 c = glm::ivec3(pic.at(x, y) * 31.0f);
      colours.insert(c.r * 1024 + c.g * 32 + c.b);
    }
  EXPECT_GT(colours.size(), 200u) << "a varied picture, not a blank or flat one";
  glm::vec3 marker = pic.at(30, 30);
  EXPECT_GT(marker.r, 0.95f);
  EXPECT_LT(marker.g, 0.05f);
  EXPECT_GT(marker.b, 0.95f);
}

struct ScreenshotCase {
  const char* file;
  bool gles;
  int quality;  // 0 also draws the scene offscreen at a lower render scale
};

void PrintTo(const ScreenshotCase& c, std::ostream* os) { *os << c.file; }

class Screenshot : public ::testing::TestWithParam<ScreenshotCase> {};

TEST_P(Screenshot, DemoSceneDrawsSkyGroundAndOverlay) {
  Picture pic;
  std::string path = ::testing::TempDir() + GetParam().file;
  DrawDemo(GetParam().gles, GetParam().quality, path, pic);
  if (IsSkipped() || HasFatalFailure()) return;
  ExpectOutdoorScene(pic);
  std::printf("screenshot: %s\n", path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Render, Screenshot,
                         ::testing::Values(ScreenshotCase{"render_demo_gl33.png", false, 1},
                                           ScreenshotCase{"render_demo_gles30.png", true, 1},
                                           ScreenshotCase{"render_demo_gl33_fast.png", false, 0}),
                         [](const auto& info) {
                           return std::string(info.param.gles ? "Gles30" : "Gl33") + "Quality" +
                                  std::to_string(info.param.quality);
                         });

// Pixels of the HUD at their laid-out places (1280x720, the reference size).
TEST(Screenshot, DemoHudDrawsWidgetsAndBothScripts) {
  Picture pic;
  HudFacts hud;
  std::string path = ::testing::TempDir() + "render_demo_hud.png";
  DrawDemo(false, 1, path, pic, &hud);
  if (IsSkipped() || HasFatalFailure()) return;
  ASSERT_EQ(pic.width, 1280);
  ASSERT_EQ(pic.height, 720);
  auto accent = [](glm::vec3 c) { return c.r > 0.85f && c.g > 0.4f && c.g < 0.7f && c.b < 0.3f; };
  auto panel = [](glm::vec3 c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.35f; };
  auto white = [](glm::vec3 c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
  struct Spot {
    const char* what;
    int x, y;
    bool (*expect)(glm::vec3);
  };
  const Spot spots[] = {
      {"pause button panel", 50, 594, +panel},
      {"pause icon", 76, 632, +white},
      {"boost button in the accent colour", 166, 594, +accent},
      {"slider fill", 960, 553, +accent},
      {"slider knob", 1064, 553, +white},
      {"shadows toggle box", 948, 632, +panel},
      {"title panel", 30, 70, +panel},
      {"driver name field", 480, 668, +panel},
  };
  for (const Spot& s : spots) EXPECT_TRUE(s.expect(pic.at(s.x, s.y))) << s.what << " at " << s.x << "," << s.y;

  // Light glyphs on the dark caption panels: the Latin one from the left, the Arabic one from the right.
  auto countIn = [&](int x0, int x1, int y0, int y1, auto pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pred(pic.at(x, y)) ? 1 : 0;
    return n;
  };
  auto whiteIn = [&](int x0, int x1, int y0, int y1) { return countIn(x0, x1, y0, y1, white); };
  EXPECT_GT(whiteIn(30, 200, 24, 74), 200) << "Latin title";
  EXPECT_GT(whiteIn(1100, 1250, 24, 74), 200) << "Arabic title";
  EXPECT_LT(whiteIn(960, 1040, 24, 74), 10) << "Arabic title sits at the right";
  EXPECT_GE(hud.arabicGlyphs, 8u) << "Arabic shaped into its letters";

  // The floating label above the lead truck, near the middle of the picture.
  ASSERT_TRUE(hud.truckLabelVisible);
  EXPECT_NEAR(hud.truckLabelAt.x, 640.0f, 200.0f);
  auto cream = [](glm::vec3 c) { return c.r > 0.85f && c.g > 0.8f && c.b > 0.6f; };
  const glm::ivec2 at(hud.truckLabelAt);
  EXPECT_GT(countIn(at.x - 60, at.x + 60, at.y - 40, at.y, cream), 30)
      << "truck label at " << hud.truckLabelAt.x << "," << hud.truckLabelAt.y;
  std::printf("screenshot: %s\n", path.c_str());
}

}  // namespace
}  // namespace tf

// Mesa's GL drivers keep allocations until the process exits; in sanitizer
// builds that would read as leaks of ours.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
