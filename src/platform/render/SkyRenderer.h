// Draws RenderSettings::skybox behind everything: one screen triangle on
// the far plane, drawn after the opaque pass so only uncovered pixels pay.
#pragma once

#include <memory>
#include <string>

#include "platform/render/FrameView.h"
#include "platform/render/GpuCache.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Texture.h"

namespace tf {

class SkyRenderer {
 public:
  SkyRenderer() = default;
  ~SkyRenderer();
  bool Init(bool gles, std::string& error);
  void Render(const FrameView& view, GpuCache& gpu);

 private:
  ShaderProgram program_;
  unsigned emptyVao_ = 0;
  std::shared_ptr<Texture> clouds_;
};

}  // namespace tf
