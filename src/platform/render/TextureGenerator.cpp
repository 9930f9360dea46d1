/*
 * Paints square textures pixel by pixel from formulas. Noise and Mud sample TiledFbm over exactly
 * one period, so opposite edges meet; the others work from the pixel's position alone. Nothing is
 * kept between calls, so the same arguments give the same picture.
 */
#include "platform/render/TextureGenerator.h"

#include <algorithm>
#include <cmath>

#include <stb_perlin.h>

namespace tf {
namespace {

// Tileable fractal noise in about -1..1: wrapping every octave at its period.
float TiledFbm(float x, float y, int period, int seed) {
  float sum = 0, amp = 0.5f, freq = 1.0f;
  for (int octave = 0; octave < 4; ++octave) {
    // The wrap grows with the frequency: a period of 4 wraps at 4, 8, 16 and 32, so every octave
    // repeats over the same distance.
    int wrap = std::max(1, static_cast<int>(period * freq));
    sum += amp * stb_perlin_noise3_wrap_nonpow2(x * freq, y * freq, static_cast<float>(seed) * 1.7f, wrap, wrap, 0,
                                                static_cast<unsigned char>(seed));
    freq *= 2.0f;
    amp *= 0.5f;
  }
  // The four weights 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375; dividing by that restores the
  // full range.
  return sum / 0.9375f;
}

}  // namespace

std::shared_ptr<Texture> TextureGenerator::Noise(int size, const glm::vec4& dark, const glm::vec4& light, int scale,
                                                 int seed) {
  auto tex = std::make_shared<Texture>(size, size, "Noise");
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float n = TiledFbm(x * scale / float(size), y * scale / float(size), scale, seed);
      // Noise of 0 gives an even blend; from about 0.56 up the pixel is fully light.
      tex->SetPixel(x, y, glm::mix(dark, light, glm::clamp(n * 0.9f + 0.5f, 0.0f, 1.0f)));
    }
  return tex;
}

std::shared_ptr<Texture> TextureGenerator::Stripes(int size, const glm::vec4& a, const glm::vec4& b, int count,
                                                   float fractionA) {
  auto tex = std::make_shared<Texture>(size, size, "Stripes");
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Measures at the pixel centre. With size 8 and count 2, x = 0 gives 0.125 and x = 4 gives
      // 1.125, which wraps to 0.125 and starts the next stripe.
      float f = std::fmod((x + 0.5f) * count / float(size), 1.0f);
      tex->SetPixel(x, y, f < fractionA ? a : b);
    }
  return tex;
}

std::shared_ptr<Texture> TextureGenerator::Checker(int size, const glm::vec4& a, const glm::vec4& b, int cells) {
  auto tex = std::make_shared<Texture>(size, size, "Checker");
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Multiplying before dividing keeps the integer result exact: with size 8 and 2 cells, x = 3
      // is in cell 0 and x = 4 in cell 1.
      int cx = x * cells / size, cy = y * cells / size;
      tex->SetPixel(x, y, (cx + cy) % 2 ? b : a);
    }
  return tex;
}

std::shared_ptr<Texture> TextureGenerator::Mud(int size, int seed) {
  auto tex = std::make_shared<Texture>(size, size, "Mud");
  const glm::vec3 wet(0.22f, 0.15f, 0.08f), dry(0.42f, 0.31f, 0.18f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Shape and shade use different seed offsets, so the colour pattern doesn't follow the
      // outline of the splashes.
      float n = TiledFbm(x * 6.0f / size, y * 6.0f / size, 6, seed + 11);
      float alpha = glm::smoothstep(-0.05f, 0.15f, n);
      float shade = glm::clamp(TiledFbm(x * 16.0f / size, y * 16.0f / size, 16, seed + 5) + 0.5f, 0.0f, 1.0f);
      tex->SetPixel(x, y, glm::vec4(glm::mix(wet, dry, shade), alpha * 0.95f));
    }
  return tex;
}

std::shared_ptr<Texture> TextureGenerator::SoftSpot(int size) {
  auto tex = std::make_shared<Texture>(size, size, "SoftSpot");
  tex->repeat = false;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      glm::vec2 d = (glm::vec2(x, y) + 0.5f) / float(size) * 2.0f - 1.0f;
      float a = glm::clamp(1.0f - glm::length(d), 0.0f, 1.0f);
      // The cubic is flat at both ends, so neither the centre nor the rim shows a crease.
      tex->SetPixel(x, y, glm::vec4(1, 1, 1, a * a * (3 - 2 * a)));
    }
  return tex;
}

}  // namespace tf
