// A viewpoint: the renderer draws the scene from Camera::main(). The view
// looks along the object's +Z (left-handed world). Screen points are window
// pixels with the origin at the bottom left; z is the distance in front of
// the camera along its forward axis.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tf {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

class Camera final : public Component {
 public:
  ~Camera() override;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Cameras with a higher depth win as main().
  float depth = 0.0f;

  // The enabled camera on an object tagged "MainCamera" (highest depth
  // first), else any enabled camera; null when there is none.
  static Camera* main();
  static const std::vector<Camera*>& all();

  float aspect() const;
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // Point (pixels, origin bottom left) to a world ray from the near plane.
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tf
