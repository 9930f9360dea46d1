// Canvas scaling, anchors and pivots, and hit-testing that follows them.
#include <cmath>

#include "UiFixture.h"
#include "platform/ui/Text.h"

namespace tf::test {
namespace {

TEST(CanvasScale, BlendsWidthAndHeightFitInLogSpace) {
  struct Case {
    glm::vec2 window;
    float match, expected;
  } cases[] = {
      {{1280, 720}, 0.5f, 1.0f}, {{2560, 1440}, 0.0f, 2.0f},           {{2560, 720}, 0.0f, 2.0f},
      {{2560, 720}, 1.0f, 1.0f}, {{2560, 720}, 0.5f, std::sqrt(2.0f)}, {{800, 480}, 1.0f, 480.0f / 720.0f},
      {{0, 0}, 0.5f, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Canvas::ScaleFor(c.window, {1280, 720}, c.match), c.expected, 1e-4f)
        << c.window.x << "x" << c.window.y << " match " << c.match;
}

class Layout : public UiFixture {};

TEST_F(Layout, AnchoredButtonFollowsItsCornerAtTwoWindowSizes) {
  // 200x100 in the bottom-right corner, 20 units in from both edges.
  Button* pause = AddButton("PauseGame", {1, 1}, {-20, -20}, {200, 100});
  Frame();
  UiRect r = UiRectOf(pause->gameObject());
  EXPECT_EQ(r.min, glm::vec2(1060, 600));
  EXPECT_EQ(r.max, glm::vec2(1260, 700));
  EXPECT_EQ(ui->WidgetAt({1070, 610}), pause);
  EXPECT_EQ(ui->WidgetAt({1050, 610}), nullptr);

  Resize(2400, 1080);  // wider phone: scale by height
  canvas->matchWidthOrHeight = 1.0f;
  Frame();
  r = UiRectOf(pause->gameObject());
  EXPECT_NEAR(r.max.x, 2400 - 30, 1e-3f);
  EXPECT_NEAR(r.max.y, 1080 - 30, 1e-3f);
  EXPECT_NEAR(r.size().x, 300, 1e-3f);
  EXPECT_EQ(ui->WidgetAt({2400 - 35, 1080 - 35}), pause);
  EXPECT_EQ(ui->WidgetAt({1070, 610}), nullptr);  // where it was before

  int clicks = 0;
  pause->onClick.AddListener([&] { ++clicks; });
  Tap(0, {2400 - 100, 1080 - 80});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Layout, StretchedPanelsAndNestedAnchors) {
  GameObject* panel = Widget("panel", {0, 0}, {0, 0}, {0, 0});
  panel->GetComponent<RectTransform>()->Stretch({100, 50, 100, 50});
  Button* close = AddButton("close", {1, 0}, {-10, 10}, {60, 60}, panel);
  close->transform().gameObject().GetComponent<RectTransform>()->pivot = {1, 0};
  Frame();
  UiRect p = UiRectOf(*panel);
  EXPECT_EQ(p.min, glm::vec2(100, 50));
  EXPECT_EQ(p.max, glm::vec2(1180, 670));
  UiRect c = UiRectOf(close->gameObject());
  EXPECT_EQ(c.max.x, 1170);
  EXPECT_EQ(c.min.y, 60);
  // Local scale grows the rectangle about its pivot (the top right corner here).
  close->transform().SetLocalScale({2, 2, 1});
  Frame();
  c = UiRectOf(close->gameObject());
  EXPECT_EQ(c.max.x, 1170);
  EXPECT_EQ(c.min, glm::vec2(1050, 60));
}

TEST_F(Layout, LaterSiblingsAndHigherCanvasesAreOnTop) {
  Button* under = AddButton("under", {0.5f, 0.5f}, {0, 0}, {200, 200});
  Button* over = AddButton("over", {0.5f, 0.5f}, {50, 0}, {200, 200});
  Frame();
  EXPECT_EQ(ui->WidgetAt({640 + 100, 360}), over);
  EXPECT_EQ(ui->WidgetAt({640 - 90, 360}), under);

  // A modal canvas with a full-screen backdrop blocks everything under it;
  // the root canvas covers the window whatever its own RectTransform says.
  GameObject* modalRoot = GameObject::Create("Popup");
  modalRoot->AddComponent<RectTransform>();
  modalRoot->AddComponent<Canvas>()->sortingOrder = 5;
  modalRoot->AddComponent<Image>();
  Frame();
  EXPECT_EQ(ui->WidgetAt({640, 360}), nullptr);
  modalRoot->SetActive(false);
  Frame();
  EXPECT_EQ(ui->WidgetAt({640 + 100, 360}), over);
  // A label does not catch pointers, so the button under it still does.
  GameObject* label = GameObject::Create("label", &over->transform());
  label->AddComponent<Text>("Go");
  Frame();
  EXPECT_EQ(ui->WidgetAt({640 + 100, 360}), over);
}

}  // namespace
}  // namespace tf::test
