// GPU copies of meshes, textures and overlay images, made on first use and
// refreshed when their version changes. Entries whose source was freed (or,
// for overlay images, that went unused for a while) are released in Sweep().
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"
#include "platform/render/Overlay.h"
#include "platform/render/Texture.h"

namespace tf {

class GpuCache {
 public:
  struct GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    std::uint64_t version = 0;
  };

  GpuCache();
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  // The mesh's vertex array: attributes 0-3 (position, normal, uv, colour) bound.
  const GpuMesh& MeshFor(const std::shared_ptr<Mesh>& mesh);
  // A texture name; null gives a 1x1 white texture.
  unsigned TextureFor(const std::shared_ptr<Texture>& texture);
  unsigned TextureFor(const OverlayImage* image);
  unsigned white() const { return white_; }
  void Sweep();

 private:
  struct MeshEntry {
    std::weak_ptr<Mesh> source;
    GpuMesh gpu;
  };
  struct TextureEntry {
    std::weak_ptr<Texture> source;
    unsigned name = 0;
    std::uint64_t version = 0;
  };
  struct ImageEntry {
    unsigned name = 0;
    std::uint64_t version = 0;
    int width = 0, height = 0;
    long lastUse = 0;
  };

  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::unordered_map<const Texture*, TextureEntry> textures_;
  std::unordered_map<const OverlayImage*, ImageEntry> images_;
  unsigned white_ = 0;
  long frame_ = 0;
};

}  // namespace tf
