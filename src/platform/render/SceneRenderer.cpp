/*
 * Draws the scene's meshes in passes: shadow casters into a depth map, then opaque, then
 * transparent surfaces. For a pass, Collect culls the renderers into items_ and sorts them, and
 * Draw uploads their matrices and issues one instanced call per run of equal items. Still casters
 * are baked into shadowCache_ and copied in, so the depth pass redraws just the rest. In a frame
 * RenderShadows must run first, as it writes the shadow fields of the FrameView, then
 * RenderOpaque, as it advances frame_, by which ProgramFor knows that uniforms are out of date.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShaderSources.h"

namespace tf {
namespace {

constexpr int kShadowUnit = 2;
// Casters this far behind the shadow volume (towards the sun) still cast into it.
constexpr float kShadowCasterReach = 60.0f;

// Items that match here share one instanced call, so whatever changes the shader, the bound state
// or the index range must be compared. The sort in Collect uses the same four keys, which puts
// equal items side by side.
bool SameBatch(const auto& a, const auto& b) {
  return a.mesh->get() == b.mesh->get() && a.subMesh == b.subMesh && a.material == b.material &&
         a.shadowed == b.shadowed;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
}

namespace {

// Bits that combine into the key of variants_: lit, shadowed and linear fog give 1 + 2 + 32 = 35,
// for which Defines writes LIT, SHADOWS and FOG.
enum Feature : unsigned { kLit = 1, kShadows = 2, kSoft = 4, kDecal = 8, kGloss = 16, kFog = 32, kFogExp = 64 };

std::string Defines(unsigned features) {
  static const std::pair<unsigned, const char*> names[] = {{kLit, "LIT"},       {kShadows, "SHADOWS"}, {kSoft, "SOFT"},
                                                           {kDecal, "DECAL"},   {kGloss, "GLOSS"},     {kFog, "FOG"},
                                                           {kFogExp, "FOG_EXP"}};
  std::string out;
  for (const auto& [bit, name] : names)
    if (features & bit) out += std::string("#define ") + name + "\n";
  return out;
}

}  // namespace

bool SceneRenderer::Init(bool gles, std::string& error) {
  gles_ = gles;
  if (!depth_.Build("depth", ShaderSources::kDepthVertex, ShaderSources::kDepthFragment, gles, error)) return false;
  // Build every feature at once now, so a broken shader shows at start-up.
  ShaderProgram all;
  if (!all.Build("lit", ShaderSources::kLitVertex, ShaderSources::kLitFragment, gles, error,
                 Defines(kLit | kShadows | kSoft | kDecal | kGloss | kFog)))
    return false;
  glGenBuffers(1, &instanceBuffer_);
  return true;
}

// Returns the program for this material, in use and with the frame's uniforms set, or null if it
// does not build. Variants are built on first request and kept.
ShaderProgram* SceneRenderer::ProgramFor(const Material& m, const FrameView& view, bool shadowed) {
  unsigned f = 0;
  if (m.shader() == ShaderKind::Lit) {
    f |= kLit;
    // Without a shadow map this frame the flag is dropped. From here on, shadowed also means that
    // view.light is set, as RenderShadows raises view.shadows only with a light.
    shadowed = shadowed && view.shadows;
    if (shadowed) f |= kShadows;
    if (shadowed && view.light->shadows == LightShadows::Soft && QualitySettings::softShadows()) f |= kSoft;
    if (m.GetFloat("_Glossiness") > 0) f |= kGloss;
  }
  if (m.GetTexture("_DecalTex")) f |= kDecal;
  if (view.fog.w > 1.5f)
    f |= kFogExp;
  else if (view.fog.w > 0.5f)
    f |= kFog;
  Variant& v = variants_[f];
  // A frame of -1 marks a variant not tried yet. It becomes 0 after the attempt, so a shader that
  // fails is logged once and not compiled again on each draw.
  if (!v.program && v.frame == -1) {
    v.program = std::make_unique<ShaderProgram>();
    std::string error;
    if (!v.program->Build("lit", ShaderSources::kLitVertex, ShaderSources::kLitFragment, gles_, error, Defines(f))) {
      Log("Renderer: " + error);
      v.program.reset();
    } else {
      v.program->Use();
      v.program->Set("uMainTex", 0);
      v.program->Set("uDecalTex", 1);
      v.program->Set("uShadowMap", kShadowUnit);
    }
    v.frame = 0;
  }
  if (!v.program) return nullptr;
  v.program->Use();
  // Several materials can share a variant; the frame's values are sent once per program.
  if (v.frame != frame_) {
    SetFrameUniforms(*v.program, view);
    v.frame = frame_;
  }
  return v.program.get();
}

void SceneRenderer::EnsureShadowMap(int size) {
  if (shadowSize_ == size) return;
  ShadowCache::AllocateDepthMap(shadowTexture_, shadowFbo_, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  shadowSize_ = size;
}

// Fills items_ with the submeshes this pass draws. Items hold the addresses of the mesh and
// matrix, not copies, so the renderers must stay alive until Draw has run.
void SceneRenderer::Collect(const Frustum& frustum, const FrameView& view, Pass pass) {
  items_.clear();
  const float lodScale = QualitySettings::lodDistanceScale();
  for (MeshRenderer* r : MeshRenderer::all()) {
    if (!r->mesh() || r->mesh()->indices().empty()) continue;
    bool casters = pass == Pass::Bake || pass == Pass::Shadow;
    if (casters && !r->castShadows) continue;
    // Every caster is asked, in view or not, so the cache sees one that went away.
    if (pass == Pass::Shadow && shadowCache_.IsBaked(*r)) continue;
    const Bounds& box = r->bounds();
    float away = box.Distance(view.cameraPosition);
    if (away > view.drawDistance || !frustum.Intersects(box)) continue;
    // Asked after culling, so the cache is offered just the casters that touch this volume; one it
    // turns down is left for the per-frame shadow pass.
    if (pass == Pass::Bake && !shadowCache_.Bake(*r)) continue;
    // Level of detail by the distance from the eye, in the shadow pass too, so both agree.
    const auto& mesh = r->meshAt(away, lodScale);
    const glm::mat4& model = r->transform().localToWorldMatrix();
    // Beyond the shadow's reach a cheaper variant skips the shadow map.
    bool shadowed = away < QualitySettings::shadowDistance();
    // Transparent: centre distance, for back-to-front order. Opaque: distance
    // to the box plus a share of its size, so big meshes sort behind props.
    float distance = pass == Pass::Transparent ? glm::length(box.center() - view.cameraPosition)
                                               : away + glm::length(box.size()) * 0.25f;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      Material* m = r->materialFor(s);
      if (!m || m->shader() == ShaderKind::Sky || mesh->subMeshes()[s].indexCount == 0) continue;
      bool transparent = m->blend() != BlendMode::Opaque;
      // Opaque and transparent parts of one mesh go to different passes. The two caster passes
      // take just the opaque ones, so blended surfaces cast no shadow.
      if (transparent != (pass == Pass::Transparent)) continue;
      items_.push_back(Item{&mesh, s, m, &model, distance, shadowed});
    }
  }
  if (pass == Pass::Transparent) {
    // Depth order wins over batching here: items are merged only when equal ones happen to be
    // neighbours.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
  } else {
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
      return std::tuple(a.material, a.shadowed, a.mesh->get(), a.subMesh) <
             std::tuple(b.material, b.shadowed, b.mesh->get(), b.subMesh);
    });
    if (pass == Pass::Opaque) SortBatchesNearFirst();
  }
}

// Expects equal items side by side. Cuts the list into runs, orders them by their nearest item and
// rebuilds it: runs nearest at 40, 5 and 12 come out as 5, 12, 40. A run moves whole, so batches
// stay intact.
void SceneRenderer::SortBatchesNearFirst() {
  // Near batches first let the depth test skip shading what they hide
  // (software rasterisers gain the most); the big terrain tends to go last.
  struct Run {
    std::size_t first, last;
    float nearest;
  };
  std::vector<Run> runs;
  for (std::size_t first = 0; first < items_.size();) {
    std::size_t last = first + 1;
    float nearest = items_[first].distance;
    while (last < items_.size() && SameBatch(items_[first], items_[last]))
      nearest = std::min(nearest, items_[last++].distance);
    runs.push_back({first, last, nearest});
    first = last;
  }
  std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
  sorted_.clear();
  for (const Run& r : runs) sorted_.insert(sorted_.end(), items_.begin() + r.first, items_.begin() + r.last);
  items_.swap(sorted_);
}

// With a view, draws shaded batches; with null, just depth through depth_, with no materials
// bound. The matrices go up in one buffer in item order, so each batch finds its own at the offset
// of its first item.
void SceneRenderer::Draw(GpuCache& gpu, const FrameView* view) {
  if (items_.empty()) return;
  instances_.clear();
  for (const Item& item : items_) instances_.push_back(*item.model);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(glm::mat4)), instances_.data(),
               GL_STREAM_DRAW);
  const Material* bound = nullptr;
  bool boundShadowed = false;
  ShaderProgram* program = view ? nullptr : &depth_;
  for (std::size_t first = 0; first < items_.size();) {
    std::size_t last = first + 1;
    while (last < items_.size() && SameBatch(items_[first], items_[last])) ++last;
    const Item& item = items_[first];
    if (view && (item.material != bound || item.shadowed != boundShadowed)) {
      program = ProgramFor(*item.material, *view, item.shadowed);
      if (program) BindMaterial(*item.material, *program, gpu);
      bound = item.material;
      boundShadowed = item.shadowed;
    }
    // The shader did not build: its batches are skipped and the rest of the scene still draws.
    if (!program) {
      first = last;
      continue;
    }
    const GpuCache::GpuMesh& gm = gpu.MeshFor(*item.mesh);
    glBindVertexArray(gm.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A matrix fills attributes 4 to 7, one column each. The pointers start at the batch's first
    // matrix: first 3 and column 2 give 3 * 64 + 2 * 16 = 224 bytes. They are VAO state and take
    // the buffer bound at the call, so both binds come before.
    for (int col = 0; col < 4; ++col) {
      auto offset = static_cast<std::uintptr_t>(first * sizeof(glm::mat4) + col * sizeof(glm::vec4));
      glVertexAttribPointer(4 + col, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4), reinterpret_cast<void*>(offset));
    }
    const SubMesh& sm = (*item.mesh)->subMeshes()[item.subMesh];
    auto count = static_cast<GLsizei>(last - first);
    // Indices are 32-bit, so a submesh that starts at index 300 begins at byte 1200.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<std::uintptr_t>(sm.firstIndex) * 4), count);
    if (view) {
      ++stats_.drawCalls;
      stats_.instances += count;
      stats_.triangles += static_cast<std::size_t>(sm.indexCount / 3) * count;
    } else {
      ++stats_.shadowDrawCalls;
    }
    first = last;
  }
  glBindVertexArray(0);
}

// Expects the program to be in use. Blend and cull state stay as the last material left them, so
// the passes reset them after Draw.
void SceneRenderer::BindMaterial(const Material& m, ShaderProgram& program, GpuCache& gpu) {
  TextureSlot main = m.slot("_MainTex");
  TextureSlot decal = m.slot("_DecalTex");
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, gpu.TextureFor(main.texture));
  program.Set("uMainST", glm::vec4(main.scale, main.offset));
  if (decal.texture) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, gpu.TextureFor(decal.texture));
    program.Set("uDecalST", glm::vec4(decal.scale, decal.offset));
  }
  program.Set("uColor", m.color());
  program.Set("uGloss", m.GetFloat("_Glossiness"));
  program.Set("uEmission", m.GetFloat("_Emission"));
  switch (m.blend()) {
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
    case BlendMode::Transparent:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
  }
  m.doubleSided() ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
}

void SceneRenderer::SetFrameUniforms(ShaderProgram& program, const FrameView& view) {
  program.Set("uViewProj", view.viewProjection);
  program.Set("uCameraPos", view.cameraPosition);
  program.Set("uSunDir", view.toSun);
  program.Set("uSunColor", view.sunColor);
  float ambient = RenderSettings::ambientIntensity;
  program.Set("uAmbientSky", glm::vec3(RenderSettings::ambientSkyColor) * ambient);
  program.Set("uAmbientGround", glm::vec3(RenderSettings::ambientGroundColor) * ambient);
  program.Set("uFog", view.fog);
  program.Set("uFogColor", view.fogColor);
  // Without shadows view.light may be null. Past this point it is set, and shadowSize_ and
  // shadowWorldTexel_ describe the map RenderShadows has just drawn.
  if (!view.shadows) return;
  program.Set("uShadowMatrix", view.shadowMatrix);
  float texel = 1.0f / static_cast<float>(shadowSize_);
  program.Set("uShadow", glm::vec4(view.light->shadowStrength, texel, 0.0f, QualitySettings::shadowDistance()));
  // About one and a half shadow texels in world units.
  program.Set("uShadowNormalOffset", shadowWorldTexel_ * 1.5f);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
}

glm::mat4 SceneRenderer::LightViewProjection(const FrameView& view, int size) {
  float range = QualitySettings::shadowDistance();
  glm::vec3 dir = view.light->direction();
  glm::vec3 flat(view.cameraForward.x, 0.0f, view.cameraForward.z);
  // A camera looking straight down has no level direction, and normalising zero would give NaN; +Z
  // stands in.
  flat = glm::length(flat) > 1e-3f ? glm::normalize(flat) : glm::vec3(0, 0, 1);
  glm::vec3 center = view.cameraPosition + flat * range * 0.4f;
  // The up vector must not be parallel to the light, so a nearly vertical light uses +Z.
  glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::mat4 lightRotation = glm::lookAtLH(glm::vec3(0.0f), dir, up);
  // The volume moves in steps of an eighth of its reach (whole texels, so
  // shadow edges do not crawl) and is that much wider to cover the view between steps.
  float step = range * 0.6f / 8.0f;
  float radius = range * 0.6f + step;
  float texel = 2.0f * radius / static_cast<float>(size);
  // At level 1 the 70 m range gives a step of 5.25, a radius of 47.25 and a texel of about 0.0923
  // m; 56 whole texels fit, so the step becomes about 5.17. The max keeps it above zero for a very
  // small map.
  step = std::max(texel, std::floor(step / texel) * texel);
  // The rotation has no translation, so for a fixed light the grid is fixed in the world: a centre
  // at light x 13 snaps to about 10.34 until it passes 15.5. The matrix stays the same meanwhile,
  // so the baked map can be reused.
  glm::vec3 c = glm::floor(glm::vec3(lightRotation * glm::vec4(center, 1.0f)) / step) * step;
  shadowWorldTexel_ = texel;
  // The far plane gets one step more, because floor can pull the centre back by almost that much.
  glm::mat4 projection = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                         c.z - radius - kShadowCasterReach, c.z + radius + step);
  return projection * lightRotation;
}

void SceneRenderer::BeginDepthPass(const glm::mat4& lightViewProjection, int size) {
  glViewport(0, 0, size, size);
  // Front faces only: half the rasterising of drawing both.
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes depths away from the light, more on steep slopes, so surfaces do not shadow themselves.
  // RenderShadows switches the offset off after the last depth draw.
  glPolygonOffset(1.5f, 3.0f);
  depth_.Use();
  depth_.Set("uViewProj", lightViewProjection);
}

// Rebuilds the cached depth map from the casters the cache accepts. Collecting for the bake
// overwrites items_, so the list is collected again at the end for RenderShadows to draw what
// remains.
void SceneRenderer::BakeStillCasters(const Frustum& frustum, const FrameView& casterView,
                                     const glm::mat4& lightViewProjection, int size, GpuCache& gpu) {
  shadowCache_.BeginBake(lightViewProjection, size);
  glClear(GL_DEPTH_BUFFER_BIT);
  BeginDepthPass(lightViewProjection, size);
  Collect(frustum, casterView, Pass::Bake);
  Draw(gpu, nullptr);
  // Casters the bake took in are no longer drawn every frame.
  shadowCache_.BeginFrame();
  Collect(frustum, casterView, Pass::Shadow);
}

void SceneRenderer::RenderShadows(FrameView& view, GpuCache& gpu) {
  // Cleared first, so an early return leaves the later passes unshadowed.
  view.shadows = false;
  Light* light = view.light;
  float range = QualitySettings::shadowDistance();
  if (!light || light->shadows == LightShadows::None || light->shadowStrength <= 0 || range <= 0) return;
  int size = QualitySettings::shadowResolution();
  EnsureShadowMap(size);
  glm::mat4 lightViewProjection = LightViewProjection(view, size);
  Frustum frustum(lightViewProjection);
  // A copy, so the shorter distance limits casters alone: at level 1, 70 * 1.25 + 60 = 147.5 m
  // instead of up to 300.
  FrameView casterView = view;
  // The reach of the volume's far corner from any camera spot of one grid cell.
  casterView.drawDistance = std::min(view.drawDistance, range * 1.25f + kShadowCasterReach);

  GLint viewport[4], target = 0;
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  shadowCache_.BeginFrame();
  Collect(frustum, casterView, Pass::Shadow);
  if (shadowCache_.stale() || !shadowCache_.Covers(lightViewProjection, size))
    BakeStillCasters(frustum, casterView, lightViewProjection, size, gpu);
  // The baked depth goes in first; the Draw below then adds the remaining casters on top of it.
  shadowCache_.CopyInto(shadowFbo_);
  BeginDepthPass(lightViewProjection, size);
  Draw(gpu, nullptr);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

  // Maps clip space -1..1 to texture space 0..1: -1 becomes 0 and 0 becomes 0.5.
  glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  view.shadowMatrix = bias * lightViewProjection;
  view.shadows = true;
}

void SceneRenderer::PrepareVariants(const FrameView& view) {
  // Compiling a variant takes a while on software GL: do it for the whole
  // scene when renderers come or go, not when a material first comes into view.
  if (MeshRenderer::all().size() == preparedFor_) return;
  // Both shadow choices are built below, as distance can switch a material between them.
  // ProgramFor still builds on demand whatever this misses.
  preparedFor_ = MeshRenderer::all().size();
  for (MeshRenderer* r : MeshRenderer::all())
    for (const auto& m : r->sharedMaterials())
      if (m && m->shader() != ShaderKind::Sky)
        for (bool shadowed : {false, true}) ProgramFor(*m, view, shadowed);
}

void SceneRenderer::RenderOpaque(const FrameView& view, GpuCache& gpu) {
  // Makes the uniforms of the variants due again, so it must come before the frame's first
  // ProgramFor call.
  ++frame_;
  PrepareVariants(view);
  Collect(Frustum(view.viewProjection), view, Pass::Opaque);
  glDepthMask(GL_TRUE);
  Draw(gpu, &view);
  glEnable(GL_CULL_FACE);
}

void SceneRenderer::RenderTransparent(const FrameView& view, GpuCache& gpu) {
  Collect(Frustum(view.viewProjection), view, Pass::Transparent);
  if (items_.empty()) return;
  // Blended surfaces are tested against depth but do not write it, so they do not hide other
  // blended surfaces or particles drawn later.
  glDepthMask(GL_FALSE);
  Draw(gpu, &view);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

}  // namespace tf
