// Draws the mesh renderers: the sun's shadow map, the opaque pass and the
// sorted transparent pass. Renderers are culled against the view (or the
// shadow volume) and the draw distance, then grouped by material and mesh so
// each group is one instanced draw.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FrameView.h"
#include "platform/render/Frustum.h"
#include "platform/render/GpuCache.h"
#include "platform/render/ShaderProgram.h"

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
  };
  enum class Pass { Shadow, Opaque, Transparent };

  void Collect(const Frustum& frustum, const FrameView& view, Pass pass);
  void SortBatchesNearFirst();
  void Draw(ShaderProgram& program, GpuCache& gpu, bool withMaterials, bool countAsShadow);
  void BindMaterial(const Material& material, GpuCache& gpu);
  void SetLighting(const FrameView& view);
  void EnsureShadowMap(int size);

  ShaderProgram lit_;
  ShaderProgram depth_;
  unsigned instanceBuffer_ = 0;
  unsigned shadowFbo_ = 0;
  unsigned shadowTexture_ = 0;
  int shadowSize_ = 0;
  std::vector<Item> items_;
  std::vector<Item> sorted_;
  std::vector<glm::mat4> instances_;
  SceneStats stats_;
};

}  // namespace tf
