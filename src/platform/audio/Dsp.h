// Small signal-processing parts that the synthesiser builds its clips from:
// repeatable noise, oscillators, a state-variable filter, envelopes and the
// helpers that make loops seamless (filtering around the loop, notes whose
// tails wrap to the start).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tf::dsp {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;

// Seconds to samples at kRate.
std::size_t Samples(float seconds);
// Sample index to seconds.
float Seconds(std::size_t sample);
// Frequency of a MIDI note (69 = A4 = 440 Hz).
float NoteHz(float midi);

// White noise in -1..1; the same seed gives the same clip on every build.
class Noise {
 public:
  explicit Noise(std::uint32_t seed = 1) : state_(seed ? seed : 1) {}
  float Next();
  // Uniform in lo..hi.
  float Range(float lo, float hi);

 private:
  std::uint32_t state_;
};

// Band-limited oscillators (polyBLEP edges). Call once per sample.
class Oscillator {
 public:
  float Sine(float hz);
  float Saw(float hz);
  float Square(float hz, float duty = 0.5f);
  float Triangle(float hz);

 private:
  float Advance(float hz);  // returns the phase before advancing
  float phase_ = 0.0f;
};

// Zavalishin's trapezoidal state-variable filter: stable under fast cutoff
// sweeps, with low, band and high outputs from one state.
class Filter {
 public:
  struct Out {
    float low, band, high;
  };
  // q around 0.7 is flat; higher rings.
  Out Process(float in, float cutoffHz, float q = 0.707f);

 private:
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

// exp(-t / tau).
float Decay(float t, float tau);
// Linear rise over `attack` seconds, then 1.
float Rise(float t, float attack);
// Exponential glide from `from` to `to` with time constant tau.
float Glide(float t, float from, float to, float tau);

// Scales so the largest magnitude is `peak`; silence stays silence.
void Normalize(std::vector<float>& s, float peak);
// Scales to an RMS of `rmsDb` dBFS, or less where the peak would pass `maxPeak`.
void MatchLoudness(std::vector<float>& s, float rmsDb, float maxPeak);
// Short linear fades so a one-shot starts and ends at zero.
void FadeEdges(std::vector<float>& s, float inSeconds, float outSeconds);
// Runs `filter` (one sample in, one out) around a loop twice and keeps the
// second pass, so the filter state at the seam is the one the end leaves.
template <class F>
void FilterAround(std::vector<float>& loop, F&& filter) {
  std::vector<float> out(loop.size());
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < loop.size(); ++i) out[i] = filter(loop[i]);
  loop.swap(out);
}
// Adds `sound` into `loop` from `start`, wrapping past the end to the start.
void AddWrapped(std::vector<float>& loop, std::size_t start, const std::vector<float>& sound, float gain = 1.0f);
// Removes the average, so a loop has no offset to thump on.
void RemoveDc(std::vector<float>& s);

}  // namespace tf::dsp
