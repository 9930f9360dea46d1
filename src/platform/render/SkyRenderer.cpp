/*
 * Draws the sky material as a single triangle without a vertex buffer, passing colours, sun and
 * clouds as uniforms. Init must succeed before Render, as it builds the program, the empty vertex
 * array and the cloud texture. Render looks up the current skybox each time and afterwards
 * restores depth writes, the GL_LESS test and culling, but leaves blending off.
 */
#include "platform/render/SkyRenderer.h"

#include <cmath>

#include <epoxy/gl.h>

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/TextureGenerator.h"

namespace tf {

SkyRenderer::~SkyRenderer() {
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool SkyRenderer::Init(bool gles, std::string& error) {
  if (!program_.Build("sky", ShaderSources::kSkyVertex, ShaderSources::kSkyFragment, gles, error)) return false;
  program_.Use();
  program_.Set("uCloudTex", 0);
  // A core profile refuses to draw with no vertex array bound, even when the shader reads no
  // attributes.
  glGenVertexArrays(1, &emptyVao_);
  clouds_ = TextureGenerator::Noise(256, glm::vec4(0, 0, 0, 1), glm::vec4(1), 4, 7);
  return true;
}

void SkyRenderer::Render(const FrameView& view, GpuCache& gpu) {
  const Material* sky = RenderSettings::skybox.get();
  if (!sky || sky->shader() != ShaderKind::Sky) return;
  glm::mat4 rotationOnly = view.view;
  // Dropping the camera's translation keeps the sky infinitely far away: only turning the camera
  // moves it.
  rotationOnly[3] = glm::vec4(0, 0, 0, 1);
  program_.Use();
  program_.Set("uInvViewProj", glm::inverse(view.projection * rotationOnly));
  program_.Set("uTop", glm::vec3(sky->GetColor("_SkyTop")));
  program_.Set("uHorizon", glm::vec3(sky->GetColor("_SkyHorizon")));
  program_.Set("uGround", glm::vec3(sky->GetColor("_Ground")));
  program_.Set("uSunColor", glm::vec3(sky->GetColor("_SunColor")));
  program_.Set("uSunDir", view.toSun);
  // An angle in radians: 0.035 gives edges of about 0.99939 and 0.99961.
  float sunSize = sky->GetFloat("_SunSize");
  // No disc: edges above any cosine.
  program_.Set("uSunEdge",
               sunSize > 0 ? glm::vec2(std::cos(sunSize), std::cos(sunSize * 0.8f)) : glm::vec2(2.0f, 3.0f));
  program_.Set("uCloudCover", sky->GetFloat("_CloudCover"));
  float drift = static_cast<float>(std::fmod(view.time * sky->GetFloat("_CloudSpeed"), 1.0));
  program_.Set("uCloudOffset", glm::vec2(drift, drift * 0.4f));
  program_.Set("uFogColor", view.fogColor);
  program_.Set("uFogAmount", view.fog.w > 0.5f ? 0.85f : 0.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, gpu.TextureFor(clouds_));
  // The far plane has the same depth as a cleared buffer, so GL_LESS would reject every sky pixel.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
}

}  // namespace tf
