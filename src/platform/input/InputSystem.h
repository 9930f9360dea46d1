// Feeds tf::Input from SDL: mouse and touch as pointers, keyboard, game
// controllers (hot-plugged), the accelerometer, text input, quit, focus and
// window size (Screen::SetSize). Without SDL video (headless) it pumps
// nothing, but injected input still arrives. Registers the script command
// `key KEY down|up`.
#pragma once

#include <memory>

#include "platform/core/EngineSystem.h"

namespace tf {

class InputSystem final : public EngineSystem {
 public:
  InputSystem();
  ~InputSystem() override;

  int order() const override { return -100; }
  void BeginFrame() override;

 private:
  struct Devices;
  std::unique_ptr<Devices> devices_;
};

}  // namespace tf
