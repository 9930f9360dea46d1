// The distant mountains: a ring of ridges round the camera that moves with it
// (never reached, like the sky) and stays inside the camera's far plane, so
// small devices with a short view still see a horizon. It also hides the edge
// of the level's ground. Its material is the location's mountain material.
#pragma once

#include <memory>

#include "content/LocationCatalog.h"
#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace tf {

class MountainBackdrop final : public Component {
 public:
  // The ring's mesh at kRingRadius: ridges of the location's mountain height,
  // snow-capped in snow, with a skirt reaching far below the ground.
  static std::shared_ptr<Mesh> BuildRing(const Location& location, unsigned seed);
  static constexpr float kRingRadius = 1000.0f;

  float radius = 300.0f;      // m wanted from the camera
  float groundHeight = 0.0f;  // world height of the ridges' feet

  void LateUpdate() override;
};

}  // namespace tf
