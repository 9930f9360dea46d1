// Draws every live ParticleSystem as camera-facing quads, built on the CPU
// each frame: systems far to near, each alpha-blended or additive, without
// writing depth.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FrameView.h"
#include "platform/render/GpuCache.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Texture.h"

namespace tf {

class ParticleSystem;

class ParticleRenderer {
 public:
  ParticleRenderer() = default;
  ~ParticleRenderer();
  bool Init(bool gles, std::string& error);
  void Render(const FrameView& view, GpuCache& gpu);
  int drawnParticles() const { return drawn_; }

 private:
  struct QuadVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  void BuildQuads(const ParticleSystem& system, const FrameView& view);

  ShaderProgram program_;
  unsigned vao_ = 0, vbo_ = 0;
  std::vector<QuadVertex> vertices_;
  std::shared_ptr<Texture> spot_;
  int drawn_ = 0;
};

}  // namespace tf
