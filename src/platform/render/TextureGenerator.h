// Procedural textures: the ground, bark, tyre, road and decal pictures the
// game draws with until artists' PNGs replace them. All tile seamlessly
// except the radial ones.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace tf {

class TextureGenerator {
 public:
  // Fractal noise blending `dark` and `light`; `scale` = noise cells across.
  static std::shared_ptr<Texture> Noise(int size, const glm::vec4& dark, const glm::vec4& light, int scale,
                                        int seed = 0);
  // `count` stripes across u (road markings, tyre tread, warning bands).
  static std::shared_ptr<Texture> Stripes(int size, const glm::vec4& a, const glm::vec4& b, int count,
                                          float fractionA = 0.5f);
  static std::shared_ptr<Texture> Checker(int size, const glm::vec4& a, const glm::vec4& b, int cells);
  // Brown splashes on transparent: the tyre mud decal.
  static std::shared_ptr<Texture> Mud(int size, int seed = 0);
  // A soft round spot fading to transparent: the default particle.
  static std::shared_ptr<Texture> SoftSpot(int size);
};

}  // namespace tf
