// Keeps the shadow casters that stand still in a depth map of their own, so
// the sun's shadow map is drawn from it with a copy plus the casters that
// move, instead of every caster every frame (on software GL the vertex work
// of the shadow pass is a fifth of a frame). The map is drawn again when the
// shadow volume steps to another cell of its grid, the sun turns, or a baked
// caster moves, changes mesh or goes away; a caster that moved after it was
// baked counts as moving from then on.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include <glm/glm.hpp>

namespace tf {

class Mesh;
class MeshRenderer;

class ShadowCache {
 public:
  ShadowCache() = default;
  ShadowCache(const ShadowCache&) = delete;
  ShadowCache& operator=(const ShadowCache&) = delete;
  ~ShadowCache();

  // Whether the baked map was drawn for this light volume and map size.
  bool Covers(const glm::mat4& lightViewProjection, int size) const;
  // Forgets the baked casters and binds the static map's framebuffer for drawing them.
  void BeginBake(const glm::mat4& lightViewProjection, int size);
  // During a bake: whether this caster goes into the static map (and records it).
  bool Bake(const MeshRenderer& caster);

  // Call before classifying this frame's casters.
  void BeginFrame() { seen_ = 0; }
  // Whether the caster is in the static map as it stands; notes when it
  // has moved or changed since (the map is then stale).
  bool IsBaked(const MeshRenderer& caster);
  // After classifying every caster: a baked one moved, changed or went away.
  bool stale() const { return stale_ || seen_ != baked_.size(); }

  // (Re)allocates a size² depth texture with a depth-only framebuffer on it
  // (generating either when 0), left bound; filtering is the caller's.
  static void AllocateDepthMap(unsigned& texture, unsigned& fbo, int size);

  // Copies the static depth into the framebuffer bound for drawing.
  void CopyInto(unsigned targetFbo) const;

 private:
  struct Baked {
    std::uint64_t stamp;
    const Mesh* mesh;  // the renderer's own mesh: a level of detail change is no change
  };
  void EnsureTarget(int size);

  std::unordered_map<const MeshRenderer*, Baked> baked_;
  std::unordered_set<const MeshRenderer*> moving_;
  std::size_t seen_ = 0;
  bool stale_ = true;
  glm::mat4 bakedFor_{0.0f};
  int size_ = 0;
  unsigned fbo_ = 0;
  unsigned depth_ = 0;
};

}  // namespace tf
