/*
 * Turns the particles of each non-empty system into textured quads and draws them with one call
 * per system. Render orders whole systems by the distance of their objects from the camera, then
 * BuildQuads refills the shared vertex list just before each upload. Systems are never
 * interleaved, so two that overlap blend in the order of their origins. Init must run first, as it
 * creates the program, the buffers and the fallback texture.
 */
#include "platform/render/ParticleRenderer.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/TextureGenerator.h"
#include "platform/render/VertexArrays.h"

namespace tf {

ParticleRenderer::~ParticleRenderer() { DeleteVertexArray(vao_, vbo_); }

bool ParticleRenderer::Init(bool gles, std::string& error) {
  if (!program_.Build("particles", ShaderSources::kParticleVertex, ShaderSources::kParticleFragment, gles, error))
    return false;
  program_.Use();
  program_.Set("uTex", 0);
  CreateVertexArray(vao_, vbo_, sizeof(QuadVertex),
                    {{3, offsetof(QuadVertex, position)},
                     {2, offsetof(QuadVertex, uv)},
                     {4, offsetof(QuadVertex, color)}});
  spot_ = TextureGenerator::SoftSpot(64);
  return true;
}

void ParticleRenderer::BuildQuads(const ParticleSystem& system, const FrameView& view) {
  vertices_.clear();
  const ParticleSettings& s = system.settings();
  // Far particles first, so alpha blending within the system looks right.
  std::vector<const Particle*> order;
  order.reserve(system.particles().size());
  for (const Particle& p : system.particles()) order.push_back(&p);
  // Adding colours gives the same sum in any order, so additive systems skip the sort.
  if (!s.additive)
    std::sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
      return glm::dot(a->position - view.cameraPosition, view.cameraForward) >
             glm::dot(b->position - view.cameraPosition, view.cameraForward);
    });
  for (const Particle* p : order) {
    float half = system.SizeAt(*p) * 0.5f;
    glm::vec4 color = system.ColorAt(*p);
    glm::vec3 right = view.cameraRight * half, up = view.cameraUp * half;
    // Stretching replaces the camera-aligned axes set above; a particle that hardly moves across
    // the view keeps them and stays square.
    if (s.stretch > 0) {
      // Streaks: long along the screen-space velocity, thin across it.
      glm::vec3 v = p->velocity - view.cameraForward * glm::dot(p->velocity, view.cameraForward);
      float speed = glm::length(v);
      if (speed > 1e-3f) {
        // At 10 m/s with stretch 0.04 and a half size of 0.03, the streak reaches 0.43 each way
        // from its centre.
        up = v / speed * (half + speed * s.stretch);
        // The velocity was flattened into the view plane and is longer than the threshold, so this
        // cross product can't vanish and normalize is well defined.
        right = glm::normalize(glm::cross(view.cameraForward, v)) * half;
      }
    }
    QuadVertex a{p->position - right - up, {0, 1}, color};
    QuadVertex b{p->position - right + up, {0, 0}, color};
    QuadVertex c{p->position + right + up, {1, 0}, color};
    QuadVertex d{p->position + right - up, {1, 1}, color};
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
  }
}

void ParticleRenderer::Render(const FrameView& view, GpuCache& gpu) {
  // Reset before the early return, so a frame with no particles reports 0 and not the last count.
  drawn_ = 0;
  std::vector<ParticleSystem*> systems;
  for (ParticleSystem* s : ParticleSystem::all())
    if (!s->particles().empty()) systems.push_back(s);
  if (systems.empty()) return;
  auto depthOf = [&](ParticleSystem* s) { return glm::length(s->transform().position() - view.cameraPosition); };
  std::sort(systems.begin(), systems.end(), [&](auto* a, auto* b) { return depthOf(a) > depthOf(b); });

  program_.Use();
  program_.Set("uViewProj", view.viewProjection);
  program_.Set("uCameraPos", view.cameraPosition);
  program_.Set("uFog", view.fog);
  program_.Set("uFogColor", view.fogColor);
  glEnable(GL_BLEND);
  // Without depth writes, a quad's transparent parts can't hide particles drawn after it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vao_);
  glActiveTexture(GL_TEXTURE0);
  for (ParticleSystem* system : systems) {
    BuildQuads(*system, view);
    const bool additive = system->settings().additive;
    // The blend mode is chosen anew for each system, as additive and alpha-blended ones can
    // alternate in the sorted list.
    glBlendFunc(additive ? GL_ONE : GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    program_.Set("uAdditive", additive ? 1.0f : 0.0f);
    const auto& texture = system->settings().texture;
    // A system without its own texture uses the soft spot made in Init.
    glBindTexture(GL_TEXTURE_2D, gpu.TextureFor(texture ? texture : spot_));
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    drawn_ += system->particleCount();
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

}  // namespace tf
