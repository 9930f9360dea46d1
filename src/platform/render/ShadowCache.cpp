/*
 * Tracks which casters are in the static depth map and whether it still holds. Each frame runs
 * BeginFrame, then IsBaked once per caster, after which stale() and Covers tell if a new bake is
 * due. A bake is BeginBake followed by Bake for each candidate, and CopyInto then seeds the
 * frame's shadow map.
 */
#include "platform/render/ShadowCache.h"

#include <epoxy/gl.h>

#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace tf {

ShadowCache::~ShadowCache() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (depth_) glDeleteTextures(1, &depth_);
}

bool ShadowCache::Covers(const glm::mat4& lightViewProjection, int size) const {
  return !stale_ && size == size_ && lightViewProjection == bakedFor_;
}

void ShadowCache::AllocateDepthMap(unsigned& texture, unsigned& fbo, int size) {
  if (!texture) glGenTextures(1, &texture);
  if (!fbo) glGenFramebuffers(1, &fbo);
  glBindTexture(GL_TEXTURE_2D, texture);
  // One format for both maps: a depth blit between them needs it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  // Without a colour attachment, desktop GL may call the framebuffer incomplete unless draw and
  // read buffers are none.
  glReadBuffer(GL_NONE);
}

void ShadowCache::EnsureTarget(int size) {
  if (size == size_ && depth_) return;
  AllocateDepthMap(depth_, fbo_, size);
  // Relies on AllocateDepthMap leaving the texture bound.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  size_ = size;
}

void ShadowCache::BeginBake(const glm::mat4& lightViewProjection, int size) {
  EnsureTarget(size);
  baked_.clear();
  stale_ = false;
  bakedFor_ = lightViewProjection;
  // Binds without clearing; old depth stays until the caller clears it.
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

bool ShadowCache::Bake(const MeshRenderer& caster) {
  // Nothing leaves moving_, so a refused caster must be drawn with the moving ones from then on.
  if (moving_.count(&caster)) return false;
  baked_[&caster] = Baked{caster.transform().changeStamp(), caster.mesh().get()};
  return true;
}

bool ShadowCache::IsBaked(const MeshRenderer& caster) {
  auto found = baked_.find(&caster);
  if (found == baked_.end()) return false;
  // Counted even if changed, so a shortfall against baked_ means a caster went away. Asking twice
  // in a frame would upset the count.
  ++seen_;
  if (found->second.stamp == caster.transform().changeStamp() && found->second.mesh == caster.mesh().get()) return true;
  moving_.insert(&caster);
  stale_ = true;
  return false;
}

void ShadowCache::CopyInto(unsigned targetFbo) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targetFbo);
  // GL accepts only GL_NEAREST for depth blits.
  glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
}

}  // namespace tf
