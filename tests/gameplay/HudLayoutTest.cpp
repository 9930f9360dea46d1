// The race HUD fits every screen from 4:3 to 21:9 and 960x540 to 2520x1080:
// no two widgets overlap and none runs off the screen, in a lap race (lap
// panel, best-lap pills) and a checkpoint race (the tallest left panel).

#include <cmath>
#include <string>
#include <vector>

#include "RaceScene.h"
#include "platform/core/Screen.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/DeathRaceWidgets.h"

namespace tf::test {
namespace {

struct HudCase {
  int width, height, level;
};

std::string CaseName(const ::testing::TestParamInfo<HudCase>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_level" +
         std::to_string(info.param.level);
}

class HudLayout : public RaceScene, public ::testing::WithParamInterface<HudCase> {};

// Whether the widget draws anything: an empty label or an unfilled gauge does not.
bool DrawsSomething(GameObject& widget) {
  if (auto* image = widget.GetComponent<Image>()) return image->type != Image::Type::Filled || image->fillAmount > 0;
  auto* label = widget.GetComponent<Text>();
  return !label || !label->text().empty();
}

// The widgets a player sees on the race screen: the visible children of the HUD and of the driving
// controls, less the full-screen layers (nitro glow, weapon group) that hold no picture of their own.
std::vector<GameObject*> ShownWidgets(GManger& gm) {
  std::vector<GameObject*> out;
  for (GameObject* group : {gm.gameplyUI.get(), gm.canvas.get()})
    for (int i = 0; i < group->transform().childCount(); ++i) {
      GameObject& child = group->transform().GetChild(i)->gameObject();
      if (!child.activeInHierarchy() || !DrawsSomething(child)) continue;
      const UiRect r = UiRectOf(child);
      const bool fullScreen = r.max.x - r.min.x >= static_cast<float>(Screen::width()) - 1;
      if (!fullScreen) out.push_back(&child);
    }
  return out;
}

TEST_P(HudLayout, NoWidgetsOverlapAndAllFitOnScreen) {
  const HudCase c = GetParam();
  Screen::SetSize(c.width, c.height);
  PlayerPrefs::SetInt("controller", 2);  // the on-screen buttons take the most room
  Load(c.level);
  RunFor(4.6f);
  std::vector<GameObject*> widgets = ShownWidgets(*gm());
  ASSERT_GE(widgets.size(), 8u);
  const float e = 0.5f;
  for (size_t i = 0; i < widgets.size(); ++i) {
    const UiRect a = UiRectOf(*widgets[i]);
    EXPECT_TRUE(a.min.x >= -e && a.min.y >= -e && a.max.x <= static_cast<float>(c.width) + e &&
                a.max.y <= static_cast<float>(c.height) + e)
        << widgets[i]->name() << " runs off the screen";
    for (size_t j = i + 1; j < widgets.size(); ++j) {
      const UiRect b = UiRectOf(*widgets[j]);
      const bool overlap = a.min.x < b.max.x - e && b.min.x < a.max.x - e && a.min.y < b.max.y - e &&
                           b.min.y < a.max.y - e;
      EXPECT_FALSE(overlap) << widgets[i]->name() << " and " << widgets[j]->name();
    }
  }
}

// Relative luminance of an sRGB colour (WCAG).
float Luminance(glm::vec3 c) {
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The HUD's caption colours on its see-through panel over the brightest sky (white):
// 4.5:1 for captions, 3:1 for the large countdown digits (WCAG AA).
TEST(HudContrast, CaptionsReadOnTheirPanelOverAWhiteSky) {
  using namespace race_colours;
  const glm::vec3 behind = glm::mix(glm::vec3(1), glm::vec3(kHudPanel), kHudPanel.a);
  const float background = Luminance(behind);
  auto contrast = [&](glm::vec4 text) { return (Luminance(glm::vec3(text)) + 0.05f) / (background + 0.05f); };
  for (glm::vec4 caption : {menu_colours::kText, menu_colours::kMutedText, kGold, kNitroText})
    EXPECT_GE(contrast(caption), 4.5f) << caption.r << " " << caption.g << " " << caption.b;
  EXPECT_GE(contrast(kWarning), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Values(HudCase{960, 540, 19}, HudCase{1280, 720, 19}, HudCase{1440, 1080, 19},
                                           HudCase{1920, 1080, 19}, HudCase{2340, 1080, 19}, HudCase{2520, 1080, 19},
                                           HudCase{960, 720, 29}, HudCase{1280, 720, 29}, HudCase{2340, 1080, 29},
                                           HudCase{2520, 1080, 29}),
                         CaseName);

}  // namespace
}  // namespace tf::test
