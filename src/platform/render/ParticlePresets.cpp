/*
 * Fills in settings for each effect on top of the ParticleSettings defaults, so a field not set
 * here keeps its default. The two one-shot effects use a rate of 0 and a single burst, while the
 * others emit at a steady rate. Positive gravity pulls down and negative gravity lifts, as a
 * multiple of 9.81. Colour keys are placed by fraction of a particle's life, not by seconds.
 */
#include "platform/render/ParticlePresets.h"

namespace tf {

ParticleSettings ParticlePresets::Sparks() {
  ParticleSettings s;
  s.duration = 0.5f;
  s.looping = false;
  s.rate = 0;
  // A burst at time 0 fires on the first simulated step, because Play starts the cycle just before
  // 0.
  s.bursts = {{0.0f, 40}};
  s.lifetime = {0.25f, 0.6f};
  s.speed = {4.0f, 10.0f};
  s.size = {0.04f, 0.08f};
  s.angle = 60.0f;
  s.gravity = 1.0f;
  // Adds 0.04 of the on-screen speed to each half of the streak, so 10 m/s gives 0.4 extra either
  // way.
  s.stretch = 0.04f;
  s.additive = true;
  s.colorOverLife = {{0.0f, {1.0f, 0.95f, 0.7f, 1}}, {0.5f, {1.0f, 0.6f, 0.15f, 1}}, {1.0f, {0.8f, 0.2f, 0.0f, 0}}};
  return s;
}

ParticleSettings ParticlePresets::Explosion() {
  ParticleSettings s;
  s.duration = 1.0f;
  s.looping = false;
  s.rate = 0;
  s.bursts = {{0.0f, 60}};
  s.shape = ParticleShape::Sphere;
  s.radius = 0.8f;
  s.lifetime = {0.5f, 1.2f};
  s.speed = {2.0f, 7.0f};
  s.size = {1.2f, 2.4f};
  // Sizes are multiplied by this at the end of life: a 1.2 particle grows to 2.64.
  s.sizeAtEnd = 2.2f;
  s.drag = 2.0f;
  s.gravity = -0.15f;
  s.additive = true;
  s.colorOverLife = {{0.0f, {1.0f, 0.9f, 0.6f, 1}}, {0.3f, {1.0f, 0.45f, 0.1f, 0.9f}}, {1.0f, {0.2f, 0.1f, 0.05f, 0}}};
  return s;
}

ParticleSettings ParticlePresets::Smoke() {
  ParticleSettings s;
  s.rate = 12;
  s.lifetime = {2.5f, 4.0f};
  s.speed = {0.8f, 1.6f};
  s.size = {0.8f, 1.3f};
  s.sizeAtEnd = 3.0f;
  s.angle = 12.0f;
  s.radius = 0.3f;
  // Gives a slow lift of about 0.39 m/s² upwards.
  s.gravity = -0.04f;
  s.drag = 0.3f;
  // Alpha starts at zero and peaks at 15% of life, so puffs fade in instead of popping up.
  s.colorOverLife = {{0.0f, {0.25f, 0.24f, 0.23f, 0.0f}},
                     {0.15f, {0.28f, 0.27f, 0.26f, 0.7f}},
                     {1.0f, {0.5f, 0.5f, 0.5f, 0.0f}}};
  return s;
}

ParticleSettings ParticlePresets::Dust() {
  ParticleSettings s;
  s.rate = 25;
  s.lifetime = {0.8f, 1.6f};
  s.speed = {0.6f, 1.8f};
  s.size = {0.5f, 0.9f};
  s.sizeAtEnd = 2.5f;
  s.angle = 35.0f;
  s.radius = 0.3f;
  s.gravity = 0.05f;
  s.drag = 1.5f;
  s.colorOverLife = {{0.0f, {0.62f, 0.52f, 0.38f, 0.0f}},
                     {0.2f, {0.62f, 0.52f, 0.38f, 0.55f}},
                     {1.0f, {0.7f, 0.62f, 0.5f, 0.0f}}};
  return s;
}

ParticleSettings ParticlePresets::NitroFlame() {
  ParticleSettings s;
  s.rate = 90;
  s.lifetime = {0.12f, 0.25f};
  s.speed = {6.0f, 9.0f};
  s.size = {0.25f, 0.35f};
  s.sizeAtEnd = 0.3f;
  s.angle = 6.0f;
  s.radius = 0.05f;
  s.additive = true;
  s.stretch = 0.02f;
  s.colorOverLife = {{0.0f, {0.6f, 0.8f, 1.0f, 1}}, {0.4f, {0.3f, 0.45f, 1.0f, 0.9f}}, {1.0f, {1.0f, 0.4f, 0.1f, 0}}};
  return s;
}

ParticleSettings ParticlePresets::WaterSplash() {
  ParticleSettings s;
  s.rate = 60;
  s.lifetime = {0.4f, 0.9f};
  s.speed = {2.5f, 5.0f};
  s.size = {0.15f, 0.35f};
  s.sizeAtEnd = 1.8f;
  s.angle = 30.0f;
  s.radius = 0.4f;
  s.gravity = 1.0f;
  s.colorOverLife = {{0.0f, {0.85f, 0.92f, 1.0f, 0.8f}}, {1.0f, {0.9f, 0.95f, 1.0f, 0.0f}}};
  return s;
}

ParticleSettings ParticlePresets::Rain() {
  ParticleSettings s;
  s.rate = 900;
  s.shape = ParticleShape::Box;
  s.boxSize = {30.0f, 1.0f, 30.0f};
  s.angle = 0.0f;
  s.lifetime = {0.9f, 1.1f};
  // There is no launch speed; all motion comes from gravity, which acts along world Y however the
  // object is turned.
  s.speed = {0.0f, 0.0f};
  s.gravity = 1.6f;  // reaches about 14 m/s within the first second
  s.size = {0.02f, 0.03f};
  s.stretch = 0.05f;
  // At 900 per second and at most 1.1 s of life, about 990 drops are alive at full scale, which
  // leaves room under this cap.
  s.maxParticles = 2000;
  s.colorOverLife = {{0.0f, {0.75f, 0.8f, 0.88f, 0.0f}},
                     {0.1f, {0.75f, 0.8f, 0.88f, 0.5f}},
                     {1.0f, {0.75f, 0.8f, 0.88f, 0.5f}}};
  return s;
}

}  // namespace tf
