/*
 * Computes the effects sample by sample from noise, oscillators and filters, and the two songs
 * through Sequencer. Most effects are a lambda given to OneShot, which calls it once per sample in
 * order and then finishes the clip; the oscillators, filters and noise it captures by reference
 * carry their state from sample to sample. The engine is built as a seamless loop instead, and the
 * songs are matched in loudness after rendering. Noise seeds are fixed, so adding or reordering a
 * draw changes all the noise after it.
 */
#include "platform/audio/Synth.h"

#include <array>
#include <cmath>

#include "platform/audio/Dsp.h"
#include "platform/audio/Sequencer.h"

namespace tf {

using namespace dsp;

namespace {

constexpr float kEffectPeak = 0.8f;  // about -2 dBFS: headroom for the mix

// Renders `seconds` of fn(t, i) and finishes it as a one-shot.
template <class F>
std::vector<float> OneShot(float seconds, float peak, F&& fn) {
  std::vector<float> s(Samples(seconds));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = fn(Seconds(i));
  // The offset goes first, since removing it after the fades would lift the ends off zero.
  // Normalising last only scales, so the ends stay at zero and the peak is exact.
  RemoveDc(s);
  FadeEdges(s, 0.001f, 0.02f);
  Normalize(s, peak);
  return s;
}

std::vector<float> Tone(float hz, float seconds) {
  Oscillator fundamental, third;
  return OneShot(seconds, 0.7f, [&](float t) {
    float body = fundamental.Sine(hz) + 0.25f * third.Sine(hz * 3.0f);
    // The second factor falls over the last 0.04 s and reaches zero at the end; for the 0.18 s
    // beep it starts at 0.14 s.
    return body * Rise(t, 0.004f) * (1.0f - Rise(t - (seconds - 0.04f), 0.04f));
  });
}

}  // namespace

std::vector<float> Synth::Click() {
  Oscillator high, low;
  Noise noise(11);
  Filter filter;
  return OneShot(0.04f, 0.7f, [&](float t) {
    float tick = filter.Process(noise.Next(), 3000.0f).high * Decay(t, 0.0015f);
    return 0.8f * high.Sine(1800.0f) * Decay(t, 0.004f) + 0.3f * low.Sine(600.0f) * Decay(t, 0.008f) + 0.4f * tick;
  });
}

std::vector<float> Synth::Beep() { return Tone(880.0f, 0.18f); }

std::vector<float> Synth::Go() { return Tone(1760.0f, 0.6f); }

std::vector<float> Synth::Countdown() {
  // The last tone starts at 3.0 s and lasts 0.6 s, so it ends at 3.6 s and nothing wraps. The
  // tones do not overlap, so their peak of 0.7 stands without another scaling.
  std::vector<float> s(Samples(3.7f));
  std::vector<float> beep = Beep(), go = Go();
  for (int i = 0; i < 3; ++i) AddWrapped(s, Samples(static_cast<float>(i)), beep);
  AddWrapped(s, Samples(3.0f), go);
  return s;
}

std::vector<float> Synth::EngineLoop() {
  // A V8 fires four times a revolution; its cross-plane crank spaces and
  // weights the eight cylinders unevenly, which gives the burble. The loop
  // holds whole engine cycles, and everything that rings wraps around it.
  constexpr float kFiringHz = kEngineRpm / 60.0f * 4.0f;
  // Must be a multiple of 8, so the cylinder pattern meets itself at the seam, which also makes it
  // even, as the rumble at half the rate needs.
  constexpr int kFirings = 80;  // 1.2 s: ten engine cycles
  constexpr std::array<float, 8> kWeight{1.0f, 0.78f, 0.92f, 0.7f, 0.97f, 0.74f, 0.88f, 0.81f};
  // Timing shifts as fractions of one firing period.
  constexpr std::array<float, 8> kOffset{0.0f, 0.06f, -0.04f, 0.08f, 0.02f, -0.07f, 0.05f, -0.03f};
  const float period = static_cast<float>(kRate) / kFiringHz;
  std::vector<float> loop(static_cast<std::size_t>(std::lround(period * kFirings)));

  Noise noise(23);
  std::vector<float> pulse(Samples(0.03f));
  for (int k = 0; k < kFirings; ++k) {
    for (std::size_t i = 0; i < pulse.size(); ++i) {
      float t = Seconds(i);
      // A pressure kick with some combustion roughness in it.
      pulse[i] = (Decay(t, 0.004f) - Decay(t, 0.0006f)) * (1.0f + 0.35f * noise.Next());
    }
    float start = (static_cast<float>(k) + kOffset[static_cast<std::size_t>(k % 8)]) * period;
    // Adding a whole loop before the modulo keeps the value positive for the unsigned cast even if
    // the first offset were made negative.
    AddWrapped(loop, static_cast<std::size_t>(std::lround(start + period * kFirings)) % loop.size(), pulse,
               kWeight[static_cast<std::size_t>(k % 8)]);
  }

  // Exhaust resonances and a muffler.
  Filter pipe, chamber, muffler;
  FilterAround(loop, [&](float x) {
    float resonant = 1.4f * pipe.Process(x, 140.0f, 2.0f).band + 0.6f * chamber.Process(x, 420.0f, 3.0f).band;
    return muffler.Process(resonant + 0.3f * x, 900.0f).low;
  });

  // Crank rumble at half the firing rate; whole cycles fit the loop.
  Oscillator rumble;
  // Added after the filters, so the muffler does not alter it; 80 firings hold 40 of its cycles.
  for (float& v : loop) v += 0.12f * rumble.Sine(kFiringHz / 2.0f);
  RemoveDc(loop);
  // No edge fades here: they would put a dip into every pass of the loop.
  Normalize(loop, kEffectPeak);
  return loop;
}

std::vector<float> Synth::GunShot() {
  Noise noise(31);
  Filter blast, room;
  Oscillator thump;
  return OneShot(0.3f, kEffectPeak, [&](float t) {
    // The cutoff drops from 6000 towards 900 Hz within a few hundredths of a second, so the bright
    // crack darkens quickly while the separately filtered tail rings on.
    float crack = blast.Process(noise.Next(), Glide(t, 6000.0f, 900.0f, 0.02f), 0.9f).low * Decay(t, 0.025f);
    float tail = room.Process(noise.Next(), 700.0f).low * Decay(t, 0.08f);
    return crack + 0.6f * thump.Sine(Glide(t, 180.0f, 70.0f, 0.02f)) * Decay(t, 0.03f) + 0.5f * tail;
  });
}

std::vector<float> Synth::BarrelGun() {
  Noise noise(37);
  Filter body, click;
  Oscillator boom;
  return OneShot(0.9f, kEffectPeak, [&](float t) {
    // A lower, slower sweep than the thump in GunShot, with a decay of 0.18 s against 0.03 s,
    // gives this gun its weight.
    float low = boom.Sine(Glide(t, 110.0f, 38.0f, 0.08f)) * Decay(t, 0.18f);
    float blast = body.Process(noise.Next(), Glide(t, 1500.0f, 300.0f, 0.05f)).low * Decay(t, 0.06f);
    float snap = click.Process(noise.Next(), 2500.0f).high * Decay(t, 0.002f);
    return low + 0.7f * blast + 0.3f * snap;
  });
}

std::vector<float> Synth::MissileLaunch() {
  constexpr float kLength = 1.4f;
  Noise noise(41), crackle(43);
  Filter roar, pop;
  return OneShot(kLength, kEffectPeak, [&](float t) {
    float ignition = pop.Process(noise.Next(), 1200.0f).low * Decay(t, 0.02f);
    float centre = 500.0f * std::pow(5.0f, t / kLength);  // rises two octaves and more
    float swell = Rise(t, 0.08f) * (1.0f - Rise(t - (kLength - 0.5f), 0.5f));
    // A draw in -1..1 passes 0.97 in about 1.5 percent of samples, some 660 a second, and a second
    // draw then sets the level. Having its own generator keeps these irregular extra draws from
    // shifting the roar's noise.
    float spark = crackle.Next() > 0.97f ? crackle.Next() : 0.0f;
    return 1.5f * ignition + (2.0f * roar.Process(noise.Next(), centre, 1.2f).band + 0.4f * spark) * swell;
  });
}

std::vector<float> Synth::Explosion() {
  Noise noise(47), crackle(53);
  Filter body;
  Oscillator boom;
  return OneShot(2.2f, kEffectPeak, [&](float t) {
    float rumble = body.Process(noise.Next(), Glide(t, 5000.0f, 150.0f, 0.35f)).low * Rise(t, 0.003f) * Decay(t, 0.5f);
    float low = boom.Sine(Glide(t, 70.0f, 28.0f, 0.3f)) * Decay(t, 0.35f);
    // Half as many sparks as in MissileLaunch: 0.985 is passed in about 0.75 percent of samples.
    float spark = crackle.Next() > 0.985f ? crackle.Next() * Decay(t, 0.6f) : 0.0f;
    return 2.6f * rumble + 0.7f * low + 0.3f * spark;
  });
}

std::vector<float> Synth::NitroWhoosh() {
  constexpr float kLength = 1.2f;
  Noise noise(59);
  Filter sweep, hiss;
  return OneShot(kLength, kEffectPeak, [&](float t) {
    float x = t / kLength;
    // Climbs from 400 to 3000 Hz at x = 0.385 and is back at 400 by x = 0.77. The min holds it
    // there; without it the sine would turn negative and drag the cutoff below zero.
    float centre = 400.0f + 2600.0f * std::sin(kPi * std::min(1.0f, x * 1.3f));
    // Zero at both ends; the square root moves the top forward to x = 0.25, which is 0.3 s.
    float bell = std::pow(std::sin(kPi * std::sqrt(x)), 2.0f);
    float air = hiss.Process(noise.Next(), 6000.0f).high;
    return (2.5f * sweep.Process(noise.Next(), centre, 2.0f).band + 0.15f * air) * bell;
  });
}

std::vector<float> Synth::WaterSplash() {
  std::vector<float> s(Samples(1.0f));
  Noise noise(61);
  Filter spray, body;
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = Seconds(i);
    s[i] = 1.5f * spray.Process(noise.Next(), 2500.0f, 0.5f).band * Rise(t, 0.005f) * Decay(t, 0.12f) +
           1.5f * body.Process(noise.Next(), 600.0f, 1.0f).band * Rise(t, 0.01f) * Decay(t, 0.2f);
  }
  // Droplets falling back: short rising chirps, fewer and softer over time.
  Noise drops(67);
  for (int d = 0; d < 28; ++d) {
    // The power crowds the drops towards the start: a draw of 0.25 becomes 0.125 and lands at 0.14
    // s. The latest start is 0.8 s, so a drop of 0.06 s still ends inside the clip and does not
    // wrap.
    float when = 0.05f + 0.75f * std::pow(drops.Range(0.0f, 1.0f), 1.5f);
    float hz = drops.Range(700.0f, 1600.0f);
    Oscillator chirp;
    std::vector<float> drop(Samples(0.06f));
    for (std::size_t i = 0; i < drop.size(); ++i) {
      float t = Seconds(i);
      drop[i] = chirp.Sine(hz * (1.0f + 0.5f * Rise(t, 0.03f))) * Rise(t, 0.002f) * Decay(t, 0.015f);
    }
    // The gain falls from about 0.33 for the earliest drop to 0.07 for the latest.
    AddWrapped(s, Samples(when), drop, 0.35f * (1.0f - when));
  }
  RemoveDc(s);
  FadeEdges(s, 0.001f, 0.05f);
  Normalize(s, kEffectPeak);
  return s;
}

std::vector<float> Synth::Crash() {
  // Inharmonic partials of bent sheet metal over a thump and a crunch.
  constexpr std::array<float, 5> kPartials{310.0f, 817.0f, 1340.0f, 1905.0f, 2770.0f};
  constexpr std::array<float, 5> kRing{0.5f, 0.4f, 0.3f, 0.25f, 0.2f};
  // One oscillator for each partial, because each holds a single phase; the higher partials ring
  // for less time.
  std::array<Oscillator, 5> metal;
  Noise noise(71);
  Filter crunch;
  Oscillator thump;
  return OneShot(1.2f, kEffectPeak, [&](float t) {
    float v = thump.Sine(Glide(t, 90.0f, 45.0f, 0.05f)) * Decay(t, 0.12f);
    v += 0.9f * crunch.Process(noise.Next(), 3000.0f).low * Decay(t, 0.06f);
    for (std::size_t p = 0; p < metal.size(); ++p) v += 0.15f * metal[p].Sine(kPartials[p]) * Decay(t, kRing[p]);
    return v * Rise(t, 0.001f);
  });
}

std::vector<float> Synth::Coin() {
  Oscillator square;
  Filter soften;
  return OneShot(0.42f, 0.6f, [&](float t) {
    bool second = t >= 0.07f;
    // Both notes share one oscillator, so the phase runs on through the change, and the envelope
    // is still 1 there, so the level does not jump.
    float hz = second ? NoteHz(88.0f) : NoteHz(83.0f);  // B5 then E6
    float env = second ? Decay(t - 0.07f, 0.12f) : 1.0f;
    return soften.Process(square.Square(hz), 6000.0f).low * env;
  });
}

// Both songs play at one loudness, so the menu and the race meet at the same level.
constexpr float kMusicRmsDb = -17.0f;

std::vector<float> Synth::MenuMusic() {
  std::vector<float> s = MenuSong().Render(kEffectPeak);
  // The song stays quieter than the target where reaching it would push the peak past 0.8.
  MatchLoudness(s, kMusicRmsDb, kEffectPeak);
  return s;
}

std::vector<float> Synth::RaceMusic() {
  std::vector<float> s = RaceSong().Render(kEffectPeak);
  MatchLoudness(s, kMusicRmsDb, kEffectPeak);
  return s;
}

Sequencer Synth::MenuSong() {
  // Am F C G, twice; the second time the tune climbs.
  using I = Sequencer::Instrument;
  // A sixteenth lasts 0.134 s and the loop 17.1 s. The 8 bars must agree with the melody, whose
  // bars hold 8 tokens of 2 steps each, and with the bar loop below; anything longer would wrap
  // onto the start.
  Sequencer song(112.0f, 8);
  song.Melody(I::Lead,
              "E5 - A5 - G5 E5 C5 - | F5 - A5 - C6 - A5 - | G5 - E5 - C5 - E5 G5 | D5 - G5 - B5 - A5 G5 | "
              "A5 - - E5 A5 B5 C6 - | A5 - F5 - C5 - F5 A5 | G5 - - E5 G5 - C6 - | B5 - D6 - B5 - G5 -",
              2, 0.22f);
  constexpr std::array<std::array<const char*, 3>, 4> kChords{
      {{"A3", "C4", "E4"}, {"F3", "A3", "C4"}, {"C4", "E4", "G4"}, {"G3", "B3", "D4"}}};
  constexpr std::array<const char*, 4> kRoots{"A2", "F2", "C3", "G2"};
  constexpr std::array<int, 8> kBassSteps{0, 0, 12, 0, 7, 0, 12, 7};  // semitones over the root, in eighths
  for (int bar = 0; bar < 8; ++bar) {
    std::size_t chord = static_cast<std::size_t>(bar % 4);
    int root = Sequencer::ParseNote(kRoots[chord]);
    for (int e = 0; e < 8; ++e)
      song.Note(I::Bass, bar * 16 + e * 2, 2, root + kBassSteps[static_cast<std::size_t>(e)], 0.3f);
    // Three chord notes cycle against 16 steps, so the accent keeps shifting; the count restarts
    // with each bar, so every bar opens on the first chord note.
    for (int s = 0; s < 16; ++s)
      song.Note(I::Arp, bar * 16 + s, 1, Sequencer::ParseNote(kChords[chord][static_cast<std::size_t>(s % 3)]) + 12,
                0.06f);
  }
  // Each character is an eighth, so the kick falls on beats one and three and the snare on two and
  // four.
  song.Drums(I::Kick, "x...x...", 0.5f);
  song.Drums(I::Snare, "..x...x.", 0.3f);
  song.Drums(I::Hat, "xxxxxxxx", 0.08f);
  return song;
}

Sequencer Synth::RaceSong() {
  // Em C G D, twice, at a gallop: chugging power chords under a square lead.
  using I = Sequencer::Instrument;
  // At 150 bpm a sixteenth is 0.1 s and the whole loop 12.8 s.
  Sequencer song(150.0f, 8);
  song.Melody(I::Lead,
              "E5 - G5 - B5 - A5 G5 | E5 - - - C5 - D5 E5 | D5 - B4 - G4 - B4 D5 | F#5 - - E5 D5 - A4 - | "
              "B5 - A5 G5 E5 - G5 A5 | G5 - E5 - C6 - B5 A5 | B5 - D6 - B5 A5 G5 - | A5 - F#5 - D5 - E5 F#5",
              2, 0.2f);
  constexpr std::array<const char*, 4> kRoots{"E3", "C3", "G2", "D3"};
  for (int bar = 0; bar < 8; ++bar) {
    int root = Sequencer::ParseNote(kRoots[static_cast<std::size_t>(bar % 4)]);
    for (int e = 0; e < 8; ++e) {
      // Beats one and three are louder, which gives the even eighths their drive.
      song.Note(I::Chug, bar * 16 + e * 2, 2, root, e % 4 == 0 ? 0.3f : 0.22f);
      song.Note(I::Bass, bar * 16 + e * 2, 2, root - 12, 0.3f);
    }
  }
  // The extra hit at index 6 is step 12, so the kick joins the snare on beat four.
  song.Drums(I::Kick, "x...x.x.", 0.55f);
  song.Drums(I::Snare, "..x...x.", 0.35f);
  song.Drums(I::Hat, "xxxxxxxxxxxxxxxx", 0.06f);
  return song;
}

}  // namespace tf
