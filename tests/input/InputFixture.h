// An engine with only the input system, stepped one frame at a time.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace tf {

class InputFixture : public ::testing::Test {
 protected:
  InputFixture() { engine.AddSystem(std::make_unique<InputSystem>()); }
  void Frame() { engine.RunFrame(1.0f / 60.0f); }

  Engine engine;
};

}  // namespace tf
