// A small seeded random source with the same sequence on every platform, so
// the generated levels only change when the generator does.
#pragma once

#include <cstdint>

namespace tf::levelgen {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

  // Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // Uniform in [lo, hi].
  int Int(int lo, int hi) { return lo + static_cast<int>(Unit() * (hi - lo + 1)) % (hi - lo + 1); }
  bool Chance(double p) { return Unit() < p; }
  double Sign() { return Chance(0.5) ? 1.0 : -1.0; }

 private:
  // splitmix64
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

  uint64_t state_;
};

}  // namespace tf::levelgen
