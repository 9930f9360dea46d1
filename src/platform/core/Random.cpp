/*
 * Draws integers and floats from one shared generator. Because callers share it, an extra draw
 * anywhere shifts the values that everyone gets afterwards.
 */
#include "platform/core/Random.h"

#include <random>

namespace tf {
namespace {
std::mt19937& Generator() {
  static std::mt19937 g(20261222u);
  return g;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Rejection sampling keeps every value equally likely.
  std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // The largest multiple of span that fits: for span 10 it is 4294967290, so the draws from there
  // up are repeated rather than favouring low remainders.
  std::uint32_t limit = UINT32_MAX - (UINT32_MAX % span);
  std::uint32_t r;
  do {
    r = Generator()();
  } while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + r % span);
}

// The largest draws round up to the divisor in float, so exactly 1 can occur.
float Random::value() { return static_cast<float>(Generator()()) / static_cast<float>(UINT32_MAX); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace tf
