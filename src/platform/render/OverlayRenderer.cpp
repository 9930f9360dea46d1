/*
 * Draws the overlay batches in list order, streaming each one's vertices through a single shared
 * buffer. Init must succeed first, since it builds the program and the vertex layout that Render
 * binds. Render sets its own blend, depth and culling state and, after drawing, leaves blending
 * and scissoring off and depth testing and culling on.
 */
#include "platform/render/OverlayRenderer.h"

#include <cmath>

#include <epoxy/gl.h>

#include "platform/core/Screen.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/VertexArrays.h"

namespace tf {

OverlayRenderer::~OverlayRenderer() { DeleteVertexArray(vao_, vbo_); }

bool OverlayRenderer::Init(bool gles, std::string& error) {
  if (!program_.Build("overlay", ShaderSources::kOverlayVertex, ShaderSources::kOverlayFragment, gles, error))
    return false;
  program_.Use();
  program_.Set("uTex", 0);
  CreateVertexArray(vao_, vbo_, sizeof(OverlayVertex),
                    {{2, offsetof(OverlayVertex, position)},
                     {2, offsetof(OverlayVertex, uv)},
                     {4, offsetof(OverlayVertex, color)}});
  return true;
}

void OverlayRenderer::Render(const OverlayList& list, glm::ivec2 viewport, GpuCache& gpu) {
  if (list.batches().empty()) return;
  // Overlay coordinates are window pixels; the drawable may be larger (high DPI).
  glm::vec2 screen(Screen::width(), Screen::height());
  glm::vec2 toPixels = glm::vec2(viewport) / screen;
  program_.Use();
  program_.Set("uScreen", screen);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha gets its own source factor of one, so half-opaque colour over an opaque target keeps
  // alpha at 0.5 + 0.5 = 1 instead of dropping to 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glActiveTexture(GL_TEXTURE0);
  for (const OverlayBatch& batch : list.batches()) {
    if (batch.vertices.empty()) continue;
    if (batch.clip.z > 0) {
      // Clip is x, y (top left), width, height in window pixels; GL scissors from the bottom.
      glEnable(GL_SCISSOR_TEST);
      // For a 1280x720 window on a 2560x1440 drawable, a clip at y 100 with height 50 starts 1440
      // - 150 * 2 = 1140 pixels from the bottom and is 100 high.
      glScissor(static_cast<GLint>(std::floor(batch.clip.x * toPixels.x)),
                static_cast<GLint>(std::floor(viewport.y - (batch.clip.y + batch.clip.w) * toPixels.y)),
                static_cast<GLsizei>(std::ceil(batch.clip.z * toPixels.x)),
                static_cast<GLsizei>(std::ceil(batch.clip.w * toPixels.y)));
    } else {
      // The scissor state outlives a draw, so an unclipped batch must switch off what an earlier
      // one enabled.
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, gpu.TextureFor(batch.image));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(OverlayVertex)),
                 batch.vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
}

}  // namespace tf
