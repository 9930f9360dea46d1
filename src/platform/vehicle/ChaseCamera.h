// Follows a target (the player's truck) from behind and above after each
// frame: the position eases towards a point `distance` behind the target's
// heading and `height` above it, the view eases towards the target. It pulls
// in when terrain or a wall is between the target and the camera and never
// sinks below the ground. The child object "Camera" (made on Awake unless the
// rig already has one) carries the renderer's camera. Game code may move the rig (start introductions); it follows again
// from wherever it was put, and snaps when the target jumps far away.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class GameObject;
class Transform;

class ChaseCamera : public Component {
 public:
  float distance = 7;         // m behind the target; the game eases it itself
  float height = 2.6f;        // m above the target
  float lookHeight = 1.0f;    // m above the target's origin the camera looks at
  float followRate = 5;       // 1/s; higher follows more tightly
  float lookRate = 8;         // 1/s
  float groundClearance = 0.7f;  // m kept above the ground and off walls
  float snapDistance = 60;    // m; a target further away than this is jumped to

  // Also takes the distance and height of the target's VehicleController, if any.
  void SetTarget(Transform* target);
  Transform* target() const;
  // The child that holds the renderer's camera.
  GameObject& cameraObject() const { return *camera_; }

  void Awake() override;
  void LateUpdate() override;

 private:
  glm::vec3 DesiredPosition(const Transform& target) const;
  glm::vec3 KeepClear(const glm::vec3& focus, glm::vec3 wanted) const;

  Ref<GameObject> target_;
  GameObject* camera_ = nullptr;
};

}  // namespace tf
