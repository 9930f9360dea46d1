/*
 * Sets up a 1280x720 headless engine with input, UI and one canvas for each test, and steps it by
 * hand. Pointer helpers put an event into Input and then run a frame, in which the systems act on
 * it. Input, BusyIndicator and Screen hold static state, so it is reset both before and after a
 * test.
 */
#include "UiFixture.h"

#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/BusyIndicator.h"

namespace tf::test {

UiFixture::UiFixture() {
  Input::Reset();
  BusyIndicator::Reset();
  Screen::SetSize(1280, 720);
  engine.AddSystem(std::make_unique<InputSystem>());
  // The engine owns the system; ui is a plain pointer that is valid as long as the engine member.
  ui = static_cast<UiSystem*>(engine.AddSystem(std::make_unique<UiSystem>()));
  canvasObject = GameObject::Create("Canvas");
  canvas = canvasObject->AddComponent<Canvas>();
}

UiFixture::~UiFixture() {
  Screen::SetSize(1280, 720);
  BusyIndicator::Reset();
  Input::Reset();
}

GameObject* UiFixture::Widget(const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                              GameObject* parent) {
  // Without a parent the widget goes directly under the canvas.
  GameObject* go = GameObject::Create(name, &(parent ? parent : canvasObject)->transform());
  go->AddComponent<RectTransform>()->Place(anchor, position, size);
  go->AddComponent<Image>();
  return go;
}

Button* UiFixture::AddButton(const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                             GameObject* parent) {
  return Widget(name, anchor, position, size, parent)->AddComponent<Button>();
}

void UiFixture::Frame(int count) {
  for (int i = 0; i < count; ++i) engine.RunFrame(1.0f / 60.0f);
}

void UiFixture::Press(int pointer, glm::vec2 at) {
  Input::InjectPointer(pointer, at, true);
  Frame();
}

void UiFixture::Release(int pointer, glm::vec2 at) {
  Input::InjectPointer(pointer, at, false);
  Frame();
}

void UiFixture::Tap(int pointer, glm::vec2 at) {
  // Down and up fall in separate frames, so the UI sees the pointer held before it is let go.
  Press(pointer, at);
  Release(pointer, at);
}

void UiFixture::Resize(int width, int height) {
  Screen::SetSize(width, height);
  Frame();
}

}  // namespace tf::test
