// Sparks, smoke, dust, flames, splashes and rain: particles emitted from the
// object (continuously and in bursts), moved on the CPU in game time (they
// freeze while the game is paused) and drawn as camera-facing billboards.
// Works headless as plain data; Simulate() is public for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Texture.h"

namespace tf {

enum class ParticleShape { Point, Sphere, Cone, Box };

struct ColorKey {
  float time;  // 0..1 of the particle's life
  glm::vec4 color;
};

struct ParticleBurst {
  float time;  // seconds into each cycle
  int count;
};

struct ParticleSettings {
  float duration = 5.0f;  // one cycle of emission, seconds
  bool looping = true;
  bool playOnAwake = true;
  glm::vec2 lifetime{1.0f, 2.0f};  // random between x and y, seconds
  glm::vec2 speed{1.0f, 2.0f};     // metres per second
  glm::vec2 size{0.5f, 1.0f};      // metres
  float sizeAtEnd = 1.0f;          // size multiplier at the end of life
  glm::vec4 startColor{1.0f};
  std::vector<ColorKey> colorOverLife{{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
  float gravity = 0.0f;  // multiples of 9.81 m/s² downwards
  float drag = 0.0f;     // fraction of speed lost per second
  float rate = 10.0f;    // particles per second while playing
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float angle = 25.0f;  // cone half-angle, degrees, around the object's +Z
  float radius = 0.1f;  // sphere and cone base radius
  glm::vec3 boxSize{1.0f};
  int maxParticles = 500;
  bool additive = false;             // glowing (fire, sparks) instead of alpha-blended
  float stretch = 0.0f;              // billboard length per metre per second of speed (sparks, rain)
  std::shared_ptr<Texture> texture;  // null: a soft round spot
};

struct Particle {
  glm::vec3 position;
  glm::vec3 velocity;
  float age;
  float lifetime;
  float size;
};

class ParticleSystem final : public Component {
 public:
  explicit ParticleSystem(ParticleSettings settings = {});
  ~ParticleSystem() override;

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }
  void SetSettings(ParticleSettings settings) { settings_ = std::move(settings); }

  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop();
  // Removes every live particle.
  void Clear();
  // Emits `count` particles now (also when stopped).
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Multiplies rate and bursts (rain intensity, quality level).
  float emissionScale = 1.0f;

  // Advances by `dt` seconds of game time.
  void Simulate(float dt);
  // The colour and size factor of a particle at its current age.
  glm::vec4 ColorAt(const Particle& p) const;
  float SizeAt(const Particle& p) const;

  static const std::vector<ParticleSystem*>& all();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void EmitOne();
  float RandomRange(glm::vec2 range);
  void RunEmission(float from, float to);

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  std::minstd_rand rng_{12345};
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
};

}  // namespace tf
