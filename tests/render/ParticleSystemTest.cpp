/*
 * Checks particle emission, ageing, motion and colour by stepping systems through known times and
 * comparing the results with hand-worked values. Most steps call Simulate directly; the pause test
 * goes through Engine::RunFrame instead, since it is about game time. The fixture sets the quality
 * level before a test starts, because that level is global and other tests change it.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"

namespace tf {
namespace {

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override { QualitySettings::SetQualityLevel(1); }
  ParticleSystem* Make(ParticleSettings s) { return GameObject::Create("Fx")->AddComponent<ParticleSystem>(s); }
  Engine engine;
};

TEST_F(ParticleTest, BurstsRateLifetimeAndCap) {
  ParticleSettings s;
  s.rate = 10;
  s.bursts = {{0.0f, 5}, {0.5f, 3}};
  s.lifetime = {1.0f, 1.0f};
  s.duration = 2.0f;
  auto* ps = Make(s);
  // Whole particles are emitted and the fraction is kept: 1.5 gives one now, and the remaining 0.5
  // plus the 5 of the next step gives five more.
  ps->Simulate(0.15f);  // the burst at 0 and 1.5 by rate
  EXPECT_EQ(ps->particleCount(), 5 + 1);
  ps->Simulate(0.5f);  // to 0.65 s: the second burst and 5.5 by rate
  EXPECT_EQ(ps->particleCount(), 5 + 1 + 3 + 5);
  ps->Simulate(0.5f);  // to 1.15 s: those of the first step have lived their second
  EXPECT_EQ(ps->particleCount(), 3 + 5 + 5);

  // Stopping ends emission only. Particles already in the air live out their second, which 1.01 s
  // just covers.
  ps->Stop();
  ps->Simulate(1.01f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isAlive());

  // The cap is read when emitting, so lowering it on an existing system takes effect at once: ten
  // are asked for and four appear.
  ps->settings().maxParticles = 4;
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleTest, OneShotStopsAfterItsDurationAndReplays) {
  auto* ps = Make(ParticlePresets::Explosion());
  ps->Simulate(0.016f);
  int burst = ps->particleCount();
  EXPECT_EQ(burst, 60);
  ps->Simulate(1.0f);
  // Emission has ended here, but particles may outlive it; the next two seconds let them run out.
  EXPECT_FALSE(ps->isPlaying());
  ps->Simulate(2.0f);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();
  ps->Simulate(0.016f);
  EXPECT_EQ(ps->particleCount(), burst);
}

TEST_F(ParticleTest, GravitySpeedAndColourOverLife) {
  ParticleSettings s;
  s.rate = 0;
  s.shape = ParticleShape::Point;
  s.speed = {4.0f, 4.0f};
  s.gravity = 1.0f;
  s.lifetime = {2.0f, 2.0f};
  s.colorOverLife = {{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 0}}};
  auto* ps = Make(s);
  ps->transform().SetPosition({0, 10, 0});
  ps->Emit(1);
  // This reference is used only until the next Simulate. Later checks fetch the particle again and
  // so do not depend on where it is stored.
  const Particle& p = ps->particles()[0];
  EXPECT_NEAR(glm::length(p.velocity), 4.0f, 1e-4f);
  EXPECT_NEAR(p.velocity.z, 4.0f, 1e-4f) << "along the object's forward axis";
  // Ten steps make one second: gravity brings the vertical speed to -9.81, and half of the 2 s
  // lifetime puts the colour midway between red and transparent blue.
  for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
  EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f, 1e-3f);
  EXPECT_LT(ps->particles()[0].position.y, 10.0f);
  glm::vec4 mid = ps->ColorAt(ps->particles()[0]);
  EXPECT_NEAR(mid.r, 0.5f, 1e-4f);
  EXPECT_NEAR(mid.b, 0.5f, 1e-4f);
  EXPECT_NEAR(mid.a, 0.5f, 1e-4f);
}

TEST_F(ParticleTest, RunsOnGameTimeSoPausingFreezesIt) {
  auto* ps = Make(ParticlePresets::Smoke());
  engine.RunFrame(0.5f);
  int count = ps->particleCount();
  ASSERT_GT(count, 0);
  float age = ps->particles()[0].age;
  // The scale is static and would carry over into later tests, so it goes back to 1 at the end.
  Time::SetTimeScale(0.0f);
  engine.RunFrame(0.5f);
  EXPECT_EQ(ps->particleCount(), count);
  EXPECT_EQ(ps->particles()[0].age, age);
  Time::SetTimeScale(1.0f);
}

TEST_F(ParticleTest, EveryPresetEmitsSomethingVisible) {
  for (auto preset :
       {ParticlePresets::Sparks, ParticlePresets::Explosion, ParticlePresets::Smoke, ParticlePresets::Dust,
        ParticlePresets::NitroFlame, ParticlePresets::WaterSplash, ParticlePresets::Rain}) {
    auto* ps = Make(preset());
    ps->Simulate(0.1f);
    ASSERT_GT(ps->particleCount(), 0);
    EXPECT_GT(ps->SizeAt(ps->particles()[0]), 0.0f);
  }
}

}  // namespace
}  // namespace tf
