// A CPU-side RGBA8 texture (generated or loaded from PNG) that materials
// share. The renderer uploads it on first use and again when version()
// changes; call Apply() after editing the pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace tf {

class Texture {
 public:
  Texture(int width, int height, std::string name = "Texture");

  // Loads a PNG; on failure returns null and sets `error` to a line naming the file.
  static std::shared_ptr<Texture> LoadPng(const std::string& path, std::string& error);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::vector<std::uint8_t>& pixels() { return rgba_; }
  const std::vector<std::uint8_t>& pixels() const { return rgba_; }
  void SetPixel(int x, int y, const glm::vec4& color);
  glm::vec4 GetPixel(int x, int y) const;
  void Apply() { ++version_; }
  std::uint64_t version() const { return version_; }

  // Repeat (default) or clamp at the edges; linear filtering with mipmaps or nearest.
  bool repeat = true;
  bool smooth = true;

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
  std::uint64_t version_ = 1;
};

}  // namespace tf
