/*
 * Mirrors CPU assets in GL objects, keyed by source address. Each lookup compares the version last
 * uploaded with the source's own and uploads again when they differ. Meshes and textures are
 * tracked by weak pointers, overlay images by a frame counter that Sweep() advances, so Sweep() is
 * meant to run once a frame. The constructor and destructor issue GL calls too, so the GL context
 * must be current for both.
 */
#include "platform/render/GpuCache.h"

#include <epoxy/gl.h>

#include "platform/render/VertexArrays.h"

namespace tf {
namespace {

void Upload(GLuint name, int w, int h, const std::uint8_t* rgba, bool smooth, bool repeat, bool mipmaps) {
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Nearest mip level: trilinear costs software rasterisers twice the fetches.
  GLint minFilter = smooth ? (mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR) : GL_NEAREST;
  // GL's default minifying filter expects mipmaps, so a texture without them needs this call to be
  // complete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (smooth && mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

GpuCache::GpuCache() {
  glGenTextures(1, &white_);
  const std::uint8_t px[4] = {255, 255, 255, 255};
  Upload(white_, 1, 1, px, false, true, false);
}

GpuCache::~GpuCache() {
  for (auto& [key, e] : meshes_) {
    glDeleteVertexArrays(1, &e.gpu.vao);
    glDeleteBuffers(1, &e.gpu.vbo);
    glDeleteBuffers(1, &e.gpu.ebo);
  }
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.name);
  for (auto& [key, e] : images_) glDeleteTextures(1, &e.name);
  glDeleteTextures(1, &white_);
}

// Needs a non-null mesh. The returned reference survives later insertions into the map, but not
// the Sweep() that drops its entry.
const GpuCache::GpuMesh& GpuCache::MeshFor(const std::shared_ptr<Mesh>& mesh) {
  MeshEntry& e = meshes_[mesh.get()];
  if (e.source.lock() != mesh) {
    // A new mesh, or a freed one's address reused.
    e.source = mesh;
    // Mesh versions start at 1 and only rise, so 0 forces an upload below, into the GL objects
    // already there.
    e.gpu.version = 0;
  }
  if (!e.gpu.vao) {
    glGenVertexArrays(1, &e.gpu.vao);
    glGenBuffers(1, &e.gpu.vbo);
    glGenBuffers(1, &e.gpu.ebo);
    glBindVertexArray(e.gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.ebo);
    SetFloatAttributes(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                        {3, offsetof(Vertex, normal)},
                                        {2, offsetof(Vertex, uv)},
                                        {4, offsetof(Vertex, color)}});
    // Attributes 4 to 7 advance once per instance, not per vertex.
    for (int i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(4 + i);
      glVertexAttribDivisor(4 + i, 1);
    }
  }
  if (e.gpu.version != mesh->version()) {
    // The index buffer binding belongs to the vertex array, so this bind makes the index upload
    // land in this mesh's buffer.
    glBindVertexArray(e.gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(Vertex)),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    e.gpu.version = mesh->version();
  }
  return e.gpu;
}

unsigned GpuCache::TextureFor(const std::shared_ptr<Texture>& texture) {
  if (!texture) return white_;
  TextureEntry& e = textures_[texture.get()];
  if (e.source.lock() != texture) {
    e.source = texture;
    e.version = 0;
  }
  if (!e.name) glGenTextures(1, &e.name);
  if (e.version != texture->version()) {
    Upload(e.name, texture->width(), texture->height(), texture->pixels().data(), texture->smooth, texture->repeat,
           true);
    e.version = texture->version();
  }
  return e.name;
}

unsigned GpuCache::TextureFor(const OverlayImage* image) {
  // Too few bytes would make glTexImage2D read past the end of the array; widening to size_t first
  // keeps the product from overflowing int.
  if (!image || image->width <= 0 || image->height <= 0 ||
      image->rgba.size() < static_cast<std::size_t>(image->width) * image->height * 4)
    return white_;
  ImageEntry& e = images_[image];
  if (!e.name) glGenTextures(1, &e.name);
  // The size check also covers a new entry: its width is 0, which the guard above never lets
  // through, so first use uploads even at version 0.
  if (e.version != image->version || e.width != image->width || e.height != image->height) {
    Upload(e.name, image->width, image->height, image->rgba.data(), image->smooth, false, false);
    e.version = image->version;
    e.width = image->width;
    e.height = image->height;
  }
  e.lastUse = frame_;
  return e.name;
}

void GpuCache::Sweep() {
  ++frame_;
  std::erase_if(meshes_, [](auto& kv) {
    if (!kv.second.source.expired()) return false;
    glDeleteVertexArrays(1, &kv.second.gpu.vao);
    glDeleteBuffers(1, &kv.second.gpu.vbo);
    glDeleteBuffers(1, &kv.second.gpu.ebo);
    return true;
  });
  std::erase_if(textures_, [](auto& kv) {
    if (!kv.second.source.expired()) return false;
    glDeleteTextures(1, &kv.second.name);
    return true;
  });
  // Overlay images are owned by the UI; one unseen for ten seconds is probably gone.
  std::erase_if(images_, [this](auto& kv) {
    // An image last used at frame 100 goes when the count reaches 700; asked for again, it is
    // simply uploaded anew.
    if (frame_ - kv.second.lastUse < 600) return false;
    glDeleteTextures(1, &kv.second.name);
    return true;
  });
}

}  // namespace tf
