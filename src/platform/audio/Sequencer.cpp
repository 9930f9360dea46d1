/*
 * Renders notes straight into a loop buffer of fixed length instead of storing a score. Melody and
 * Drums turn text into start steps and lengths, Voice synthesises each sound from its envelope and
 * oscillators, and AddWrapped places it so that its tail may run over the seam. Render works on a
 * copy, so more notes can be added afterwards.
 */
#include "platform/audio/Sequencer.h"

#include <cmath>
#include <string>

#include "platform/audio/Dsp.h"
#include "platform/core/Log.h"

namespace tf {

using namespace dsp;

namespace {

constexpr float kRelease = 0.04f;  // seconds a note rings on after its length

float Envelope(float t, float length, float attack) {
  // The gate falls with a time constant of 0.0133 s once the length is over. Voice allows 0.08 s
  // for it, six time constants, by which point about 0.25 percent is left.
  float gate = t < length ? 1.0f : Decay(t - length, kRelease / 3.0f);
  return Rise(t, attack) * gate;
}

}  // namespace

// At 120 bpm a sixteenth lasts 60 / 120 / 4 = 0.125 s and a bar 2 s. The buffer size is computed
// from stepSeconds_, which must therefore stay declared before loop_.
Sequencer::Sequencer(float bpm, int bars)
    : stepSeconds_(60.0f / bpm / 4.0f), bars_(bars), loop_(Samples(stepSeconds_ * 16.0f * static_cast<float>(bars))) {}

void Sequencer::Note(Instrument instrument, int step, int steps, int midi, float level) {
  notes_.push_back(midi);
  std::vector<float> voice = Voice(instrument, NoteHz(static_cast<float>(midi)),
                                   stepSeconds_ * static_cast<float>(steps));
  // The start is worked out from the step number each time, so rounding to samples does not add up
  // along the song.
  AddWrapped(loop_, Samples(stepSeconds_ * static_cast<float>(step)), voice, level);
}

bool Sequencer::Melody(Instrument instrument, std::string_view text, int stepsPerToken, float level) {
  int step = 0, noteStart = -1, midi = -1;
  // Writes the pending note once its end is known. With two steps per token, "A4 - . C5" gives A4
  // at step 0 for 4 steps, a rest, then C5 at step 6 for 2.
  auto flush = [&] {
    if (midi >= 0) Note(instrument, noteStart, step - noteStart, midi, level);
    midi = -1;
  };
  bool ok = true;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view token = text.substr(pos, end - pos);
    pos = end + 1;
    if (token.empty() || token == "|") continue;
    if (token != "-") {
      flush();
      if (token != ".") {
        midi = ParseNote(token);
        noteStart = step;
        // A bad token leaves no pending note, so it and any holds after it pass as rests and the
        // later notes keep their places.
        if (midi < 0) {
          Log("Sequencer: bad note '" + std::string(token) + "'");
          ok = false;
        }
      }
    }
    step += stepsPerToken;
  }
  // The last note has no token after it to end it.
  flush();
  return ok;
}

void Sequencer::Drums(Instrument drum, std::string_view bar, float level) {
  if (bar.empty()) return;
  // Sixteenths per character: a pattern of 8 gives 2, one of 16 gives 1.
  float cell = 16.0f / static_cast<float>(bar.size());
  std::vector<float> hit = Voice(drum, 0.0f, stepSeconds_);
  for (int b = 0; b < bars_; ++b)
    for (std::size_t i = 0; i < bar.size(); ++i)
      if (bar[i] == 'x')
        AddWrapped(loop_, Samples(stepSeconds_ * (16.0f * static_cast<float>(b) + cell * static_cast<float>(i))), hit,
                   level);
}

std::vector<float> Sequencer::Render(float peak) const {
  std::vector<float> out = loop_;
  // Must come before the scaling, because removing the average moves the peak.
  RemoveDc(out);
  Normalize(out, peak);
  return out;
}

int Sequencer::ParseNote(std::string_view name) {
  static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int semitone = kOffsets[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#' || name[i] == 'b') semitone += name[i++] == '#' ? 1 : -1;
  // Exactly one octave digit must remain; the length test comes first, so "A#" is refused without
  // reading past its end.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return -1;
  // "A4" gives 12 * 5 + 9 = 69, "Bb3" gives 12 * 4 + 10 = 58.
  return 12 * (name[i] - '0' + 1) + semitone;
}

std::vector<float> Sequencer::Voice(Instrument instrument, float hz, float seconds) const {
  const bool drum = instrument == Instrument::Kick || instrument == Instrument::Snare || instrument == Instrument::Hat;
  std::vector<float> s(Samples(drum ? 0.4f : seconds + kRelease * 2.0f));
  Oscillator a, b, c;
  Filter filter;
  // Oscillators, filter and noise start afresh in each call and the seed depends only on the
  // instrument, so equal arguments give equal samples.
  Noise noise(static_cast<std::uint32_t>(instrument) * 7919u + 17u);
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = Seconds(i);
    float v = 0.0f;
    switch (instrument) {
      case Instrument::Lead: {
        float vibrato = 1.0f + 0.004f * std::sin(2.0f * kPi * 5.5f * t) * Rise(t - 0.15f, 0.2f);
        float body = a.Square(hz * vibrato, 0.25f);
        v = filter.Process(body, 4500.0f).low * Envelope(t, seconds, 0.004f) * (0.65f + 0.35f * Decay(t, 0.12f));
        break;
      }
      case Instrument::Arp: v = a.Square(hz, 0.125f) * Envelope(t, seconds, 0.002f) * Decay(t, 0.07f); break;
      case Instrument::Bass:
        v = (0.8f * a.Triangle(hz) + 0.2f * b.Square(hz, 0.5f)) * Envelope(t, seconds, 0.003f);
        break;
      case Instrument::Chug: {
        // Root, fifth and octave through a saturating amp: a palm-muted power chord.
        float chord = a.Saw(hz) + b.Saw(hz * 1.4983f) + 0.6f * c.Saw(hz * 2.0f);
        // The saturation adds harmonics that the low-pass below then softens.
        float driven = std::tanh(2.5f * chord);
        v = filter.Process(driven, 2200.0f).low * Envelope(t, seconds, 0.002f) * (0.45f + 0.55f * Decay(t, 0.1f));
        break;
      }
      case Instrument::Kick:
        v = a.Sine(Glide(t, 150.0f, 45.0f, 0.03f)) * Decay(t, 0.15f) + 0.3f * noise.Next() * Decay(t, 0.003f);
        break;
      case Instrument::Snare:
        v = filter.Process(noise.Next(), 2000.0f, 0.8f).band * 1.6f * Decay(t, 0.09f) +
            0.5f * a.Sine(185.0f) * Decay(t, 0.05f);
        break;
      case Instrument::Hat: v = filter.Process(noise.Next(), 7500.0f).high * Decay(t, 0.025f); break;
    }
    s[i] = v;
  }
  // No fade-in, which would blunt the drum attacks.
  FadeEdges(s, 0.0f, 0.005f);
  return s;
}

}  // namespace tf
