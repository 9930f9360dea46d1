// Draws the mesh renderers: the sun's shadow map, the opaque pass and the
// sorted transparent pass. Renderers are culled against the view (or the
// shadow volume) and the draw distance, then grouped by material and mesh so
// each group is one instanced draw.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FrameView.h"
#include "platform/render/Frustum.h"
#include "platform/render/GpuCache.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShadowCache.h"

namespace tf {

class Material;
class Mesh;

struct SceneStats {
  int drawCalls = 0;
  int instances = 0;
  std::size_t triangles = 0;
  int shadowDrawCalls = 0;
};

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  bool Init(bool gles, std::string& error);

  // Renders the shadow map when the sun casts shadows and sets view.shadows / shadowMatrix.
  void RenderShadows(FrameView& view, GpuCache& gpu);
  void RenderOpaque(const FrameView& view, GpuCache& gpu);
  void RenderTransparent(const FrameView& view, GpuCache& gpu);

  const SceneStats& stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

 private:
  struct Item {
    const std::shared_ptr<Mesh>* mesh;
    int subMesh;
    Material* material;
    const glm::mat4* model;
    float distance;
    bool shadowed;  // within the shadow distance: samples the shadow map
  };
  // Bake: the casters that stand still, into the shadow cache. Shadow: the others.
  enum class Pass { Bake, Shadow, Opaque, Transparent };

  void Collect(const Frustum& frustum, const FrameView& view, Pass pass);
  void SortBatchesNearFirst();
  void PrepareVariants(const FrameView& view);
  // Shadow pass with depth_ when view is null, else each material's lit variant.
  void Draw(GpuCache& gpu, const FrameView* view);
  // The lit program for this material in this frame (built on first use); null if it failed.
  ShaderProgram* ProgramFor(const Material& material, const FrameView& view, bool shadowed);
  void BindMaterial(const Material& material, ShaderProgram& program, GpuCache& gpu);
  void SetFrameUniforms(ShaderProgram& program, const FrameView& view);
  void EnsureShadowMap(int size);
  // The sun's view of the shadow volume ahead of the camera, on a grid coarse
  // enough that the baked casters stay valid for several frames.
  glm::mat4 LightViewProjection(const FrameView& view, int size);
  void BeginDepthPass(const glm::mat4& lightViewProjection, int size);
  void BakeStillCasters(const Frustum& frustum, const FrameView& casterView, const glm::mat4& lightViewProjection,
                        int size, GpuCache& gpu);

  struct Variant {
    std::unique_ptr<ShaderProgram> program;  // null: failed to build
    long frame = -1;                         // the frame its uniforms were set for
  };
  std::map<unsigned, Variant> variants_;
  bool gles_ = false;
  long frame_ = 0;
  std::size_t preparedFor_ = ~std::size_t{0};
  ShaderProgram depth_;
  unsigned instanceBuffer_ = 0;
  unsigned shadowFbo_ = 0;
  unsigned shadowTexture_ = 0;
  int shadowSize_ = 0;
  float shadowWorldTexel_ = 0.0f;  // metres
  ShadowCache shadowCache_;
  std::vector<Item> items_;
  std::vector<Item> sorted_;
  std::vector<glm::mat4> instances_;
  SceneStats stats_;
};

}  // namespace tf
