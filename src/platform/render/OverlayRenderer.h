// Draws the frame's OverlayList (UI, text, HUD) over the 3D scene: window
// pixels, straight alpha blending, no depth, one draw per batch with its
// clip rectangle as a scissor.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/render/GpuCache.h"
#include "platform/render/Overlay.h"
#include "platform/render/ShaderProgram.h"

namespace tf {

class OverlayRenderer {
 public:
  OverlayRenderer() = default;
  ~OverlayRenderer();
  bool Init(bool gles, std::string& error);
  void Render(const OverlayList& list, glm::ivec2 viewport, GpuCache& gpu);

 private:
  ShaderProgram program_;
  unsigned vao_ = 0, vbo_ = 0;
};

}  // namespace tf
