// What every pass of one frame needs to know about the viewpoint and the
// scene-wide lighting; filled once per frame by RenderSystem.
#pragma once

#include <glm/glm.hpp>

namespace tf {

class Light;

struct FrameView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec3 cameraForward{0, 0, 1};
  glm::vec3 cameraRight{1, 0, 0};
  glm::vec3 cameraUp{0, 1, 0};
  float drawDistance = 1000.0f;
  double time = 0.0;
  // Lighting.
  Light* light = nullptr;
  glm::vec3 toSun{0, 1, 0};
  glm::vec3 sunColor{0.0f};
  glm::vec4 fog{0.0f};  // start, 1 / (end - start), density, mode (0 off, 1 linear, 2 exponential)
  glm::vec3 fogColor{0.0f};
  // Set by the shadow pass.
  bool shadows = false;
  glm::mat4 shadowMatrix{1.0f};
};

}  // namespace tf
