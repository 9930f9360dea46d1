// Follows a target (the player's truck) from behind and above after each
// frame: the position eases towards a point `distance` behind the target's
// heading and `height` above it, the view eases towards the target. The
// target's height is followed more slowly than its heading, so bumps do not
// shake the horizon, and the view never rolls. A sphere cast from the target
// pulls the camera in front of whatever has a collider (ground, walls, rocks,
// other trucks); scenery without one (trees, bushes) that stands in the way
// is faded. The field of view widens a little with speed and more with
// nitro. The child object "Camera" (made on Awake unless the rig already has
// one) carries the renderer's camera. Game code may move the rig (start
// introductions) and sets `distance` (it pulls out for nitro); the camera
// follows again from wherever it was put, and snaps when the target jumps
// far away.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/vehicle/SceneryFade.h"

namespace tf {

class Camera;
class GameObject;
class Transform;
class VehicleController;

class ChaseCamera : public Component {
 public:
  float distance = 7;            // m behind the target; the game eases it itself
  float height = 2.6f;           // m above the target
  float lookHeight = 1.0f;       // m above the target's origin the camera looks at
  float followRate = 5;          // 1/s; higher follows more tightly
  float lookRate = 8;            // 1/s
  float heightRate = 2.5f;       // 1/s the followed height eases at: bumps stay out of the view
  float heightLag = 0.5f;        // m the followed height may trail the target's: climbs and drops stay in view
  float groundClearance = 0.7f;  // m kept above the ground and off walls
  float sightRadius = 0.4f;      // m; the cast that keeps the view clear
  float snapDistance = 60;       // m; a target further away than this is jumped to
  float fieldOfView = 60;        // degrees at a standstill
  float speedWidening = 6;       // degrees more at the truck's top speed
  float nitroWidening = 5;       // degrees more while nitro runs
  float widenRate = 3;           // 1/s

  // Also takes the distance and height of the target's VehicleController, if any.
  void SetTarget(Transform* target);
  Transform* target() const;
  // The child that holds the renderer's camera.
  GameObject& cameraObject() const { return *camera_; }
  // The point the camera looks at and keeps in sight.
  glm::vec3 focus() const;
  const SceneryFade& fade() const { return fade_; }

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  glm::vec3 DesiredPosition(const Transform& target, float followedY) const;
  glm::vec3 KeepClear(const glm::vec3& focus, glm::vec3 wanted) const;
  float WantedFieldOfView() const;
  void Widen(float dt);

  Ref<GameObject> target_;
  Ref<VehicleController> vehicle_;
  GameObject* camera_ = nullptr;
  float followedY_ = 0;
  bool following_ = false;
  SceneryFade fade_;
};

}  // namespace tf
