/*
 * Stores pixels row by row as four bytes each and converts them to and from 0..1 colours. Sizes
 * below 1 are raised to 1, so there is always a pixel to read.
 */
#include "platform/render/Texture.h"

#include <algorithm>

#include "platform/render/ImageFile.h"

namespace tf {

Texture::Texture(int width, int height, std::string name)
    : name_(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      rgba_(static_cast<std::size_t>(width_) * height_ * 4, 255) {}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path, std::string& error) {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
  if (!ImageFile::ReadPng(path, w, h, rgba, error)) return nullptr;
  auto texture = std::make_shared<Texture>(w, h, path);
  texture->rgba_ = std::move(rgba);
  return texture;
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  // The cast truncates, so adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128. The clamp
  // keeps the top at 255.5, which still fits a byte.
  glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
  for (int k = 0; k < 4; ++k) rgba_[i + k] = static_cast<std::uint8_t>(c[k]);
}

glm::vec4 Texture::GetPixel(int x, int y) const {
  // Reads outside take the nearest edge pixel, whereas SetPixel ignores writes outside.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  return glm::vec4(rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]) / 255.0f;
}

}  // namespace tf
