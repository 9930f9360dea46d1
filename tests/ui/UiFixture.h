// A headless engine with input and UI systems, a canvas, and helpers that
// build widgets and press pointers through the real input path.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"

namespace tf::test {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture();
  ~UiFixture() override;

  // A widget object with an Image and a RectTransform placed in the parent.
  GameObject* Widget(const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                     GameObject* parent = nullptr);
  Button* AddButton(const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                    GameObject* parent = nullptr);
  void Frame(int count = 1);
  void Press(int pointer, glm::vec2 at);
  void Release(int pointer, glm::vec2 at);
  void Tap(int pointer, glm::vec2 at);
  void Resize(int width, int height);

  Engine engine;
  UiSystem* ui = nullptr;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace tf::test
