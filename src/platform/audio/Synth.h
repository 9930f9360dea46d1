// Generates every sound of the game with our own code, so the repository
// ships no recorded audio. Each function returns mono samples in -1..1 at
// kSampleRate; one-shots start and end at zero, loops (engine, music) join
// their end to their start without a click. SoundBank names and caches them.
#pragma once

#include <vector>

#include "platform/audio/Sequencer.h"

namespace tf {

class Synth {
 public:
  static constexpr int kSampleRate = 44100;
  // The engine loop is a V8 at this speed: play it at pitch rpm / kEngineRpm.
  static constexpr float kEngineRpm = 1000.0f;

  static std::vector<float> Click();
  // One countdown beep, the higher "go", and the whole count (beeps at 0, 1
  // and 2 s, "go" at 3 s).
  static std::vector<float> Beep();
  static std::vector<float> Go();
  static std::vector<float> Countdown();
  static std::vector<float> EngineLoop();
  static std::vector<float> GunShot();
  static std::vector<float> BarrelGun();
  static std::vector<float> MissileLaunch();
  static std::vector<float> Explosion();
  static std::vector<float> NitroWhoosh();
  static std::vector<float> WaterSplash();
  static std::vector<float> Crash();
  static std::vector<float> Coin();
  // Eight-bar loops: the menu's chiptune in A minor, the race's rock in E
  // minor; the songs are the scores they are rendered from.
  static std::vector<float> MenuMusic();
  static std::vector<float> RaceMusic();
  static Sequencer MenuSong();
  static Sequencer RaceSong();
};

}  // namespace tf
