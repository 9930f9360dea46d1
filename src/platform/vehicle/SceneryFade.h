// Fades the scenery that stands between a camera and what it looks at:
// trees, bushes, rocks and other renderers without a collider (what has a
// collider, the chase camera pulls in front of instead). A faded renderer
// draws with see-through copies of its materials, which thin out over
// kFadeSeconds while it is in the way and come back as slowly once it is not;
// then it gets its own materials back. Candidates are kept in a coarse grid over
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
  // Seconds from solid to faded and back.
  static constexpr float kFadeSeconds = 0.2f;

  SceneryFade() = default;
  SceneryFade(const SceneryFade&) = delete;
  SceneryFade& operator=(const SceneryFade&) = delete;
  ~SceneryFade();

  // Fades what lies within `radius` of the segment from `eye` to `focus`
  // and brings back what no longer does, `dt` seconds after the last update.
  void Update(const glm::vec3& eye, const glm::vec3& focus, float radius, float dt);
  // Brings back every faded renderer.
  void RestoreAll();
  // Whether the renderer is fading out or faded because it is in the way.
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
    std::vector<std::shared_ptr<Material>> seeThrough;
    float opacity = 1;  // 1 solid .. kAlpha faded
    bool inTheWay = true;
  };

  void Rebuild();
  std::vector<MeshRenderer*> Near(const glm::vec3& eye, const glm::vec3& focus, float radius);
  void Fade(MeshRenderer& renderer);
  // Moves the opacity towards where it is going; false once it is solid again.
  static bool Step(Faded& f, float dt);

  std::unordered_map<std::int64_t, std::vector<Ref<MeshRenderer>>> grid_;
  std::size_t builtFor_ = ~std::size_t{0};  // renderer count the grid was built for
  float builtAt_ = -1e9f;                   // unscaled time of that build
  std::vector<Faded> faded_;
};

}  // namespace tf
