/*
 * Draws the scene either straight into framebuffer 0 or into a pair of renderbuffers that a blit
 * later stretches over the window. Begin picks the path and keeps it in offscreen_ for End, so the
 * two must be called as a pair. The buffers stay between frames and are rebuilt only when the
 * scaled size changes.
 */
#include "platform/render/SceneTarget.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

namespace tf {

SceneTarget::~SceneTarget() { Release(); }

void SceneTarget::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
  size_ = {0, 0};
}

glm::ivec2 SceneTarget::Begin(glm::ivec2 window, float scale) {
  offscreen_ = scale < 0.999f;
  if (!offscreen_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    return window;
  }
  // 1280x720 at scale 0.5 gives 640x360. The floor of one pixel keeps the storage valid for a
  // window of zero width or height.
  glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(window) * std::clamp(scale, 0.25f, 1.0f))), 1);
  if (size != size_) {
    Release();
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size.x, size.y);
  return size;
}

void SceneTarget::End(glm::ivec2 window) {
  if (offscreen_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied: depth stays behind, and GL allows linear filtering for colour alone.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, window.x, window.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, window.x, window.y);
}

}  // namespace tf
