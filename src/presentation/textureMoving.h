// Scrolls the main texture of its object's material (water, conveyor belts,
// flowing mud) with game time, so it stands still while the game is paused.
// The offset follows the time since the game started, so a texture that was
// stopped jumps to where it would be when scrolling resumes.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace tf {

class textureMoving final : public Component {
 public:
  float horizontalScrollSpeed = -0.05f;  // texture widths per second
  float verticalScrollSpeed = 0.25f;
  bool scroll = true;
  std::shared_ptr<Material> mat;  // this object's own copy, taken on start

  void Start() override;
  void FixedUpdate() override;
  // For the scene's trigger events: stops or restarts the scrolling.
  void DoActivateTrigger() { scroll = !scroll; }
};

}  // namespace tf
