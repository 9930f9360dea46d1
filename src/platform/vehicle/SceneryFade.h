// Fades the scenery that stands between a camera and what it looks at:
// trees, bushes, rocks and other renderers without a collider (what has a
// collider, the chase camera pulls in front of instead). A faded renderer
// draws with see-through copies of its materials until it is out of the way,
// then gets its own materials back. Candidates are kept in a coarse grid over
// the level, built again (at most every few seconds) when renderers come or go.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Object.h"

namespace tf {

class Material;
class MeshRenderer;

class SceneryFade {
 public:
  // How much of a faded renderer still shows.
  static constexpr float kAlpha = 0.25f;

  SceneryFade() = default;
  SceneryFade(const SceneryFade&) = delete;
  SceneryFade& operator=(const SceneryFade&) = delete;
  ~SceneryFade();

  // Fades what lies within `radius` of the segment from `eye` to `focus`
  // and brings back what no longer does.
  void Update(const glm::vec3& eye, const glm::vec3& focus, float radius);
  // Brings back every faded renderer.
  void RestoreAll();
  // Whether the renderer is faded now.
  bool IsFaded(const MeshRenderer& renderer) const;
  // Whether the renderer is scenery this class fades: no collider or body on
  // it or above it, and not as large as the ground.
  static bool IsFadeable(const MeshRenderer& renderer);
  // Whether `radius` around the segment touches the renderer's bounds.
  static bool Blocks(const MeshRenderer& renderer, const glm::vec3& eye, const glm::vec3& focus, float radius);

 private:
  struct Faded {
    Ref<MeshRenderer> renderer;
    std::vector<std::shared_ptr<Material>> original;
  };

  void Rebuild();
  std::vector<MeshRenderer*> Near(const glm::vec3& eye, const glm::vec3& focus, float radius);
  void Fade(MeshRenderer& renderer);

  std::unordered_map<std::int64_t, std::vector<Ref<MeshRenderer>>> grid_;
  std::size_t builtFor_ = ~std::size_t{0};  // renderer count the grid was built for
  float builtAt_ = -1e9f;                   // unscaled time of that build
  std::vector<Faded> faded_;
};

}  // namespace tf
