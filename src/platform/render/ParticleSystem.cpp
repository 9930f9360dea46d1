/*
 * Emits, moves and retires particles on the CPU. Each Update hands the frame time to Simulate,
 * which advances and removes existing particles first and then, while playing, turns the elapsed
 * part of the cycle into new ones through RunEmission, Emit and EmitOne. Positions and velocities
 * are in world space, so particles already emitted don't follow the object. ColorAt and SizeAt
 * work out the look from a particle's age without changing it.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/LiveList.h"
#include "platform/render/QualitySettings.h"

namespace tf {

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}

ParticleSystem::~ParticleSystem() { LiveList<ParticleSystem>::Remove(this); }

void ParticleSystem::Awake() {
  if (settings_.playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Calling Play while already playing doesn't restart the cycle; after Stop it begins a new one.
  if (!playing_) {
    // Just before 0, so bursts at time 0 fire on the first step, where the
    // object already stands at its final pose.
    cycleTime_ = -1e-6f;
    emitDebt_ = 0;
  }
  playing_ = true;
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::RandomRange(glm::vec2 range) {
  std::uniform_real_distribution<float> d(0.0f, 1.0f);
  return range.x + (range.y - range.x) * d(rng_);
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
  const Transform& t = transform();
  glm::vec3 local{0.0f}, dir{0, 0, 1};
  auto unit = [&] { return RandomRange({-1.0f, 1.0f}); };
  switch (settings_.shape) {
    case ParticleShape::Point: break;
    case ParticleShape::Sphere: {
      glm::vec3 v;
      // Redraws until the point falls inside the unit ball, which favours no direction; the lower
      // limit keeps normalize away from a zero vector.
      do v = {unit(), unit(), unit()};
      while (glm::dot(v, v) > 1.0f || glm::dot(v, v) < 1e-4f);
      dir = glm::normalize(v);
      local = dir * settings_.radius * RandomRange({0.0f, 1.0f});
      break;
    }
    case ParticleShape::Cone: {
      float a = RandomRange({0.0f, glm::two_pi<float>()});
      // The square root spreads particles evenly over the disc instead of crowding the centre. At
      // 60 degrees its edge is 0.866, leaving z = 0.5, which is exactly 60 degrees off the axis.
      float spread = std::sin(glm::radians(settings_.angle)) * std::sqrt(RandomRange({0.0f, 1.0f}));
      glm::vec2 disc(std::cos(a) * spread, std::sin(a) * spread);
      dir = glm::normalize(glm::vec3(disc, std::sqrt(std::max(0.0f, 1.0f - glm::dot(disc, disc)))));
      local = glm::vec3(disc * settings_.radius, 0.0f);
      break;
    }
    case ParticleShape::Box: local = glm::vec3(unit(), unit(), unit()) * settings_.boxSize * 0.5f; break;
  }
  Particle p;
  p.position = t.TransformPoint(local);
  // Normalized after the transform, so speed stays within its range.
  p.velocity = glm::normalize(t.TransformDirection(dir)) * RandomRange(settings_.speed);
  p.age = 0;
  // The floor keeps age / lifetime from dividing by zero.
  p.lifetime = std::max(0.01f, RandomRange(settings_.lifetime));
  p.size = RandomRange(settings_.size);
  particles_.push_back(p);
}

void ParticleSystem::RunEmission(float from, float to) {
  float scale = emissionScale * QualitySettings::particleBudget();
  // The start is excluded and the end included, so a burst on the boundary between two steps fires
  // once.
  for (const auto& b : settings_.bursts)
    if (b.time > from && b.time <= to) Emit(static_cast<int>(std::lround(b.count * scale)));
  // Carries fractions between steps: at 25 per second and 0.016 s, the debt goes 0.4, 0.8, 1.2,
  // then one particle is emitted and 0.2 remains.
  emitDebt_ += settings_.rate * scale * std::max(0.0f, to - std::max(from, 0.0f));
  int n = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(n);
  Emit(n);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= settings_.gravity * 9.81f * dt;
    // Clamped so that a long step with strong drag stops a particle instead of reversing it.
    p.velocity *= std::max(0.0f, 1.0f - settings_.drag * dt);
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Checked only after the particles have moved, so those left after Stop live out their time.
  if (!playing_) return;
  float next = cycleTime_ + dt;
  // One cycle boundary per step is enough at game frame rates.
  if (next >= settings_.duration) {
    RunEmission(cycleTime_, settings_.duration);
    if (!settings_.looping) {
      playing_ = false;
      return;
    }
    // With duration 1, a step from 0.95 to 1.05 emits up to 1, wraps to 0.05 and emits again from
    // the start.
    next = std::fmod(next - settings_.duration, std::max(settings_.duration, 1e-3f));
    // Starting below zero lets bursts at time 0 fire in the new cycle; the steady rate ignores the
    // negative part.
    RunEmission(-1.0f, next);
  } else {
    RunEmission(cycleTime_, next);
  }
  cycleTime_ = next;
}

glm::vec4 ParticleSystem::ColorAt(const Particle& p) const {
  float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  const auto& keys = settings_.colorOverLife;
  glm::vec4 c(1.0f);
  // Colours hold before the first key and after the last, and no keys means white. The search
  // below needs keys in ascending time.
  if (keys.size() == 1 || (!keys.empty() && t <= keys.front().time))
    c = keys.front().color;
  else if (!keys.empty() && t >= keys.back().time)
    c = keys.back().color;
  else
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
      if (t <= keys[i + 1].time) {
        float span = std::max(keys[i + 1].time - keys[i].time, 1e-6f);
        c = glm::mix(keys[i].color, keys[i + 1].color, (t - keys[i].time) / span);
        break;
      }
  return c * settings_.startColor;
}

float ParticleSystem::SizeAt(const Particle& p) const {
  float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return p.size * glm::mix(1.0f, settings_.sizeAtEnd, t);
}

const std::vector<ParticleSystem*>& ParticleSystem::all() { return LiveList<ParticleSystem>::items(); }
void ParticleSystem::OnEnable() { LiveList<ParticleSystem>::Add(this); }
void ParticleSystem::OnDisable() { LiveList<ParticleSystem>::Remove(this); }
void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

}  // namespace tf
