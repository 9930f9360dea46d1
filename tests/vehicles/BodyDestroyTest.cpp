/*
 * Follows a wreck from hidden to shown to destroyed. Showing it must reveal the explosion and play
 * the sound at once, and start an eight-second countdown in game time. The audio system records
 * played clips, so the sound can be checked by name.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "vehicles/BodyDestroy.h"

namespace tf::test {
namespace {

class Wrecks : public ::testing::Test {
 protected:
  Wrecks() { audio = static_cast<AudioSystem*>(engine.AddSystem(std::make_unique<AudioSystem>(false))); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(0.02f);
  }

  Engine engine;
  AudioSystem* audio = nullptr;
};

TEST_F(Wrecks, ShownWreckBlowsUpAndIsGoneEightSecondsOfGameTimeLater) {
  engine.BeginBuild();  // fields are set before the component wakes, as in a template
  GameObject* wreck = GameObject::Create("Wreck");
  GameObject* explosion = GameObject::Create("Explosion", &wreck->transform());
  explosion->SetActive(false);
  AudioSource* sound = wreck->AddComponent<AudioSource>();
  sound->SetClip(AudioClip::FromFloats("blast", std::vector<float>(22050, 0.1f), 22050));
  BodyDestroy* body = wreck->AddComponent<BodyDestroy>();
  body->destroySound = sound;
  body->explosion = explosion;
  wreck->SetActive(false);
  engine.EndBuild();
  // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
  Ref<GameObject> alive = wreck;
  Frames(10);
  EXPECT_TRUE(audio->playedClips().empty()) << "nothing happens while the wreck is hidden";

  wreck->SetActive(true);
  EXPECT_TRUE(explosion->activeSelf());
  EXPECT_EQ(audio->playedClips(), std::vector<std::string>{"blast"});
  // 200 frames make 4 s. The 300 paused frames would add 6 s and pass the limit if they counted.
  Frames(200);
  Time::SetTimeScale(0);  // paused time does not count
  Frames(300);
  Time::SetTimeScale(1);
  Frames(195);  // 7.9 s of game time
  EXPECT_TRUE(alive);
  Frames(10);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace tf::test
