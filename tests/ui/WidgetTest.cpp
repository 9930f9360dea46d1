// Buttons, several pointers at once, sliders and toggles, paused time.
#include "UiFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace tf::test {
namespace {

class Widgets : public UiFixture {};

TEST_F(Widgets, NonInteractableButtonIgnoresTapsAndSwallowsThem) {
  Button* under = AddButton("under", {0.5f, 0.5f}, {0, 0}, {300, 300});
  // Added later, the locked button lies on top of the larger one at the tapped point.
  Button* locked = AddButton("lockedCar", {0.5f, 0.5f}, {0, 0}, {100, 100});
  int underClicks = 0, lockedClicks = 0;
  under->onClick.AddListener([&] { ++underClicks; });
  locked->onClick.AddListener([&] { ++lockedClicks; });
  locked->interactable = false;
  Tap(0, {640, 360});
  EXPECT_EQ(lockedClicks, 0);
  EXPECT_EQ(underClicks, 0);  // the disabled button still covers what is under it
  locked->interactable = true;
  Tap(0, {640, 360});
  EXPECT_EQ(lockedClicks, 1);
}

TEST_F(Widgets, ClickNeedsReleaseOverTheButton) {
  Button* b = AddButton("b", {0.5f, 0.5f}, {0, 0}, {100, 100});
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  Press(0, {640, 360});
  EXPECT_TRUE(b->isHeld());
  // The button covers x 590 to 690, so 900 is well outside. Holding follows the pointer that
  // pressed it, while a click also depends on where that pointer is released.
  Input::InjectPointer(0, {900, 360}, true);  // slide off, still held
  Frame();
  EXPECT_TRUE(b->isHeld());
  Release(0, {900, 360});
  EXPECT_FALSE(b->isHeld());
  EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, TwoFingersHoldGasAndNitroAtOnce) {
  Button* gas = AddButton("gas", {1, 1}, {-100, -100}, {150, 150});
  Button* nitro = AddButton("nitro", {1, 1}, {-300, -100}, {150, 150});
  int gasDown = 0, gasUp = 0;
  gas->onDown.AddListener([&] { ++gasDown; });
  gas->onUp.AddListener([&] { ++gasUp; });
  // The rectangles read below need a layout pass first. Gas then covers x 1030 to 1180 and nitro
  // 830 to 980, so the fingers cannot hit the same button.
  Frame();
  glm::vec2 gasAt = UiRectOf(gas->gameObject()).center(), nitroAt = UiRectOf(nitro->gameObject()).center();
  Press(1, gasAt);
  Press(2, nitroAt);
  EXPECT_TRUE(gas->isHeld());
  EXPECT_TRUE(nitro->isHeld());
  Release(2, nitroAt);
  EXPECT_TRUE(gas->isHeld());
  EXPECT_FALSE(nitro->isHeld());
  // A second finger on the held gas button does not restart it.
  Press(3, gasAt + glm::vec2(10, 10));
  // The first finger leaves while the third still presses, so the button has to stay held until
  // its last pointer is gone. That is why two presses and two releases give one onDown and one
  // onUp.
  Release(1, gasAt);
  EXPECT_TRUE(gas->isHeld());
  Release(3, gasAt);
  EXPECT_FALSE(gas->isHeld());
  EXPECT_EQ(gasDown, 1);
  EXPECT_EQ(gasUp, 1);
}

TEST_F(Widgets, HeldButtonLetsGoWhenHidden) {
  Button* gas = AddButton("gas", {0.5f, 0.5f}, {0, 0}, {100, 100});
  int ups = 0;
  gas->onUp.AddListener([&] { ++ups; });
  Press(1, {640, 360});
  // Pointer 1 stays down throughout, so the onUp counted here comes from hiding the button and not
  // from a release.
  gas->gameObject().SetActive(false);
  Frame();
  EXPECT_FALSE(gas->isHeld());
  EXPECT_EQ(ups, 1);
}

TEST_F(Widgets, UiRunsWhileGameTimeIsPaused) {
  Button* resume = AddButton("ResumeGame", {0.5f, 0.5f}, {0, 0}, {100, 100});
  int clicks = 0;
  resume->onClick.AddListener([&] { ++clicks; });
  // The time scale is static and the fixture does not put it back, so the test restores it itself
  // once the tap is done.
  Time::SetTimeScale(0.0f);
  Tap(0, {640, 360});
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, SliderRaisesChangesFromCodeAndDrag) {
  GameObject* go = Widget("volume", {0.5f, 0.5f}, {0, 0}, {400, 40});
  GameObject* fill = Widget("fill", {0, 0}, {0, 0}, {0, 0}, go);
  // The slider shows its value by moving the right anchor of the fill, so the fill starts
  // stretched over its parent.
  fill->GetComponent<RectTransform>()->Stretch();
  auto* slider = go->AddComponent<Slider>();
  slider->fillRect = fill->GetComponent<RectTransform>();
  Frame();
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.0f);  // shows the value from the first frame
  std::vector<float> seen;
  // Added after the first frame, so the list holds just the changes made below.
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  slider->SetValue(0.25f);
  slider->SetValue(0.25f);  // unchanged: no event
  slider->SetValue(7.0f);   // clamped to 1
  // Leaves the listeners alone but still moves the fill, as the anchor check shows.
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.5f);

  Frame();
  // The slider covers x 440 to 840: 300 of 400 units is 0.75, and the drag to 100 of 400 gives
  // 0.25.
  Press(0, {440 + 300, 360});  // three quarters along
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
  Input::InjectPointer(0, {440 + 100, 360}, true);
  Frame();
  EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
  Release(0, {440 + 100, 360});

  slider->maxValue = 10;
  slider->wholeNumbers = true;
  // With the maximum raised to 10 the value is no longer clamped to 1, and rounding to a whole
  // number turns 3.4 into 3.
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);
}

TEST_F(Widgets, ToggleRaisesChangesFromCodeAndTapsAndShowsItsMark) {
  GameObject* go = Widget("musicToggle", {0.5f, 0.5f}, {0, 0}, {80, 80});
  GameObject* mark = Widget("check", {0.5f, 0.5f}, {0, 0}, {60, 60}, go);
  auto* toggle = go->AddComponent<Toggle>();
  toggle->graphic = mark;
  Frame();
  EXPECT_FALSE(mark->activeSelf());  // off from the first frame
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  toggle->SetIsOn(true);
  // Setting the same state again raises no event, so the list below starts with a single true.
  toggle->SetIsOn(true);
  EXPECT_TRUE(mark->activeSelf());
  // The mark is active and covers this point, so the press lands on the child's image and must
  // still reach the toggle above it.
  Tap(0, {640, 360});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(mark->activeSelf());
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace tf::test
