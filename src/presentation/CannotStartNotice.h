// Tells the player that the level a scene was asked to play cannot start,
// and why, before leading back to the menu: a dimmed screen over everything
// else with a title in the player's language, the reason, and a button back
// to the menu. The button, Escape (also Android's back key), Return and the
// gamepad lead out at once; otherwise the menu opens by itself after
// kSeconds of real time, so a paused game cannot hold the player here.
//
// A scene whose set-up fails calls Show(reason) and stops setting up; the
// reason is also logged.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace tf {

class CannotStartNotice final : public Component {
 public:
  static constexpr float kSeconds = 8;

  std::string menuScene = "MainMenu";
  float secondsLeft = kSeconds;

  static CannotStartNotice& Show(const std::string& reason, const std::string& menuScene = "MainMenu");

  void Update() override;
  void BackToMenu();

 private:
  bool leaving_ = false;
};

}  // namespace tf
