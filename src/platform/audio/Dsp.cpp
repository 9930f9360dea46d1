/*
 * Building blocks for computing sounds at kRate: note and time conversion, noise, oscillators, a
 * filter, envelopes and steps that change a whole buffer in place. Noise, Oscillator and Filter
 * carry state from one call to the next, so an instance is called once for each sample, in order.
 * The envelopes depend only on their arguments.
 */
#include "platform/audio/Dsp.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tf::dsp {
namespace {

// Smooths a step at phase 0 of an oscillator running dt cycles per sample.
float PolyBlep(float t, float dt) {
  // The correction reaches one sample to each side of the step and is zero elsewhere. At t = 0 it
  // is -1, which puts the saw at 0, halfway through its jump from 1 to -1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

// Rounds to the nearest sample; negative times count as 0, which keeps the unsigned result from
// wrapping.
std::size_t Samples(float seconds) { return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * kRate)); }
float Seconds(std::size_t sample) { return static_cast<float>(sample) / static_cast<float>(kRate); }
// Note 69 is 440 Hz, and 12 more, note 81, doubles it to 880.
float NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

float Noise::Next() {
  // Xorshift: the same start state repeats the same noise, and a state of zero would stay zero for
  // good.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Noise::Range(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

float Oscillator::Advance(float hz) {
  float phase = phase_;
  phase_ += hz / static_cast<float>(kRate);
  // Removes whole cycles, keeping the phase from 0 up to 1 even when hz exceeds the sample rate.
  phase_ -= std::floor(phase_);
  return phase;
}

float Oscillator::Sine(float hz) { return std::sin(2.0f * kPi * Advance(hz)); }

float Oscillator::Saw(float hz) {
  float dt = hz / static_cast<float>(kRate);
  float t = Advance(hz);
  return 2.0f * t - 1.0f - PolyBlep(t, dt);
}

float Oscillator::Square(float hz, float duty) {
  float dt = hz / static_cast<float>(kRate);
  float t = Advance(hz);
  float value = t < duty ? 1.0f : -1.0f;
  value += PolyBlep(t, dt);
  // The falling edge is at duty, so the phase is shifted to put that edge at 0, where PolyBlep
  // expects it.
  float falling = t - duty;
  value -= PolyBlep(falling - std::floor(falling), dt);
  // Keep the average at zero for any duty.
  return value - (2.0f * duty - 1.0f);
}

float Oscillator::Triangle(float hz) {
  float t = Advance(hz);
  // Runs from 1 at phase 0 to -1 at 0.5 and back; there is no jump, so no PolyBlep.
  return 4.0f * std::fabs(t - 0.5f) - 1.0f;
}

Filter::Out Filter::Process(float in, float cutoffHz, float q) {
  // The upper limit stays below half the sample rate, where the tangent would run off to infinity.
  float cutoff = std::clamp(cutoffHz, 10.0f, 0.45f * static_cast<float>(kRate));
  float g = std::tan(kPi * cutoff / static_cast<float>(kRate));
  float k = 1.0f / std::max(0.05f, q);
  float a1 = 1.0f / (1.0f + g * (g + k));
  float a2 = g * a1;
  float a3 = g * a2;
  float v3 = in - ic2_;
  float v1 = a1 * ic1_ + a2 * v3;
  float v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  // The low-pass, band-pass and high-pass results of one step, in that order.
  return {v2, v1, in - k * v1 - v2};
}

float Decay(float t, float tau) { return t < 0.0f ? 0.0f : std::exp(-t / tau); }
float Rise(float t, float attack) { return t <= 0.0f ? 0.0f : std::min(1.0f, t / attack); }
float Glide(float t, float from, float to, float tau) { return to + (from - to) * std::exp(-t / tau); }

void Normalize(std::vector<float>& s, float peak) {
  float top = 0.0f;
  for (float v : s) top = std::max(top, std::fabs(v));
  // Silent or empty input is left alone, as there is no peak to divide by.
  if (top <= 0.0f) return;
  for (float& v : s) v *= peak / top;
}

void MatchLoudness(std::vector<float>& s, float rmsDb, float maxPeak) {
  double sum = 0.0;
  float top = 0.0f;
  for (float v : s) {
    sum += static_cast<double>(v) * v;
    top = std::max(top, std::fabs(v));
  }
  if (sum <= 0.0) return;
  float rms = static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
  // The peak limit wins over the loudness: for -20 dB, an RMS of 0.05 asks for gain 2, but a peak
  // of 0.8 with maxPeak 0.8 allows only 1.
  float gain = std::min(std::pow(10.0f, rmsDb / 20.0f) / rms, maxPeak / top);
  for (float& v : s) v *= gain;
}

void FadeEdges(std::vector<float>& s, float inSeconds, float outSeconds) {
  // A fade longer than the sound is cut to its length. A fade of no samples skips its loop, so
  // nothing is divided by zero.
  std::size_t in = std::min(s.size(), Samples(inSeconds));
  std::size_t out = std::min(s.size(), Samples(outSeconds));
  for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void AddWrapped(std::vector<float>& loop, std::size_t start, const std::vector<float>& sound, float gain) {
  if (loop.empty()) return;
  // What runs past the end goes on at the start, so a tail carries over the loop point; a sound
  // longer than the loop wraps more than once.
  for (std::size_t i = 0; i < sound.size(); ++i) loop[(start + i) % loop.size()] += gain * sound[i];
}

void RemoveDc(std::vector<float>& s) {
  if (s.empty()) return;
  float mean = std::accumulate(s.begin(), s.end(), 0.0f) / static_cast<float>(s.size());
  for (float& v : s) v -= mean;
}

}  // namespace tf::dsp
