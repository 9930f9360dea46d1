// Turns an object about one of its local axes and slides it along another,
// by a rate per second of game time; disabled, it goes back to where and how
// it stood at start. The garage's beacon lamps turn with it.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tf {

class Rotate final : public Component {
 public:
  enum class Axis { x, y, z };
  enum class Direction { x, y, z };

  void Start() override;
  void Update() override;
  void OnDisable() override;

  bool anticlockrotate = false;
  Axis rotationAxis = Axis::y;
  Direction direction = Direction::z;
  float RotationSpeed = 5;    // degrees per second
  float directionSpeeed = 5;  // units per second
  bool Translate = false;
  bool rotate = true;
  glm::vec3 startingPosition{0.0f};
  glm::vec3 startingrotation{0.0f};

 private:
  bool started_ = false;
};

}  // namespace tf
