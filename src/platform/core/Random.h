// Uniform random numbers for game rules. Seedable, so headless runs repeat.
#pragma once

#include <cstdint>

namespace tf {

class Random {
 public:
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float value();
  static void InitState(std::uint32_t seed);
};

}  // namespace tf
