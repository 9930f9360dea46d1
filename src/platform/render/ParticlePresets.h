// Tuned settings for the game's effects. Each is a starting point that a
// scene may adjust; all emit along the object's +Z unless noted.
#pragma once

#include "platform/render/ParticleSystem.h"

namespace tf {

class ParticlePresets {
 public:
  static ParticleSettings Sparks();       // hits and scrapes: a short glowing burst
  static ParticleSettings Explosion();    // fireball burst, not looping
  static ParticleSettings Smoke();        // slow dark column (wrecks, exhausts)
  static ParticleSettings Dust();         // wheel dust: low brown puffs
  static ParticleSettings NitroFlame();   // exhaust flame: fast, short, glowing
  static ParticleSettings WaterSplash();  // spray thrown up and falling back
  static ParticleSettings Rain();         // streaks falling in a box around the object
};

}  // namespace tf
