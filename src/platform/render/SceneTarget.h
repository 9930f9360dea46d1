// Where the 3D scene is drawn: straight into the window, or, with a render
// scale below 1, into a smaller offscreen buffer stretched over the window
// afterwards (the overlay stays sharp at full size). Slow devices trade
// sharpness for frame rate this way.
#pragma once

#include <glm/glm.hpp>

namespace tf {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds the target for a window of `window` pixels; returns the size to draw at.
  glm::ivec2 Begin(glm::ivec2 window, float scale);
  // Puts the picture into the window's back buffer and binds the window again.
  void End(glm::ivec2 window);

 private:
  void Release();
  unsigned fbo_ = 0, color_ = 0, depth_ = 0;
  glm::ivec2 size_{0};
  bool offscreen_ = false;
};

}  // namespace tf
