/*
 * Start records the object's pose, Update turns and slides it by frame time, and OnDisable puts
 * the recorded pose back.
 */
#include "menu/Rotate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace tf {
namespace {

glm::vec3 Unit(int axis) {
  glm::vec3 unit(0.0f);
  // Both enums number x, y, z as 0, 1, 2, which is the vector's own index order.
  unit[axis] = 1.0f;
  return unit;
}

}  // namespace

void Rotate::Start() {
  startingPosition = transform().position();
  startingrotation = transform().eulerAngles();
  started_ = true;
}

void Rotate::Update() {
  if (rotate) {
    // With a speed of 5 and a 0.02 s frame this is 0.1 degrees.
    const float degrees = RotationSpeed * Time::deltaTime() * (anticlockrotate ? -1.0f : 1.0f);
    transform().Rotate(Unit(static_cast<int>(rotationAxis)) * degrees);
  }
  if (Translate) {
    // Taken after this frame's turn, so the slide follows the new heading.
    const glm::vec3 along = transform().TransformDirection(Unit(static_cast<int>(direction)));
    transform().SetPosition(transform().position() + along * directionSpeeed * Time::deltaTime());
  }
}

void Rotate::OnDisable() {
  // Before Start has run the recorded pose is still all zeros, and restoring it would move the
  // object to the origin.
  if (!started_) return;
  transform().SetPosition(startingPosition);
  transform().SetEulerAngles(startingrotation);
}

}  // namespace tf
