// Audio sources without a sound device: what was played, and how long it
// counts as playing.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace tf {
namespace {

// At 1000 samples per second one sample lasts a millisecond, so 0.45 s makes 450 samples. The
// tests care about the length, the name and which object it is. Each call makes a new clip, even
// for the same name.
std::shared_ptr<const AudioClip> Tone(const std::string& name, float seconds) {
  std::vector<float> s(static_cast<size_t>(seconds * 1000.0f));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(static_cast<float>(i) * 0.3f);
  return AudioClip::FromFloats(name, s, 1000);
}

class SilentAudio : public ::testing::Test {
 protected:
  SilentAudio() {
    // Passing false asks for a system without a device, which the first test confirms through
    // deviceOpen(). The engine takes ownership, so audio is only a borrowed pointer and is valid
    // as long as the engine is.
    audio = static_cast<AudioSystem*>(engine.AddSystem(std::make_unique<AudioSystem>(false)));
    source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  }
  // With the default step, n frames advance the game by n tenths of a second, the unit in which
  // the tests below choose their clip lengths.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine.RunFrame(dt);
  }

  Engine engine;
  AudioSystem* audio;
  AudioSource* source;
};

TEST_F(SilentAudio, PlayingRecordsTheClipInOrder) {
  EXPECT_FALSE(audio->deviceOpen());
  source->SetClip(Tone("click", 0.1f));
  source->Play();
  source->PlayOneShot(Tone("coin", 0.1f), 0.5f);
  // A second Play on the same clip is recorded again, while the null one-shot after it adds no
  // entry. That is why three names are expected from four calls.
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_EQ(audio->playedClips(), (std::vector<std::string>{"click", "coin", "click"}));
  audio->ClearPlayedClips();
  EXPECT_TRUE(audio->playedClips().empty());
}

TEST_F(SilentAudio, PlayWithoutClipPlaysNothing) {
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio->playedClips().empty());
}

TEST_F(SilentAudio, IsPlayingFollowsClipLengthPitchAndPause) {
  source->SetClip(Tone("beep", 0.45f));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Four frames make 0.4 s, short of the clip's 0.45 s, and the fifth makes 0.5 s. The length lies
  // halfway between two frame ends, so rounding in the summed steps cannot decide the result.
  Frames(4);
  EXPECT_TRUE(source->isPlaying());
  Frames(1);
  EXPECT_FALSE(source->isPlaying());

  source->SetPitch(2.0f);  // twice as fast: over after 0.225 s
  source->Play();
  Frames(2);
  EXPECT_TRUE(source->isPlaying());
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // One second passes while paused, far more than the 0.025 s the clip has left after two frames.
  // If paused time counted, the clip would be over at UnPause. The single frame afterwards brings
  // the played time to 0.3 s, past 0.225 s.
  Frames(10);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying()) << "paused time does not count";
  Frames(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudio, LoopsPlayUntilStoppedOrDisabled) {
  source->SetClip(Tone("music", 0.2f));
  source->SetLoop(true);
  source->Play();
  // Two seconds are ten lengths of this clip, so only the loop flag can keep it playing.
  Frames(20);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // Started again so that disabling has a playing source to stop.
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudio, PlayOnAwakeStartsWhenEnabled) {
  // Inside the build the clip and the flag can be set before the source starts: it is still quiet
  // just before EndBuild and plays right after.
  engine.BeginBuild();
  auto* awake = GameObject::Create("music")->AddComponent<AudioSource>();
  awake->SetClip(Tone("menu-music", 1.0f));
  awake->SetPlayOnAwake(true);
  EXPECT_FALSE(awake->isPlaying());
  engine.EndBuild();
  EXPECT_TRUE(awake->isPlaying());
  // Switching the object off and on starts the clip a second time, hence the two equal names in
  // the record.
  awake->gameObject().SetActive(false);
  awake->gameObject().SetActive(true);
  EXPECT_EQ(audio->playedClips(), (std::vector<std::string>{"menu-music", "menu-music"}));
}

TEST_F(SilentAudio, ChangingTheClipStops) {
  // Kept in a variable because both SetClip calls must pass the same object. A second Tone("a",
  // 1.0f) would be another clip with equal contents.
  auto a = Tone("a", 1.0f);
  source->SetClip(a);
  source->Play();
  source->SetClip(a);
  EXPECT_TRUE(source->isPlaying()) << "the same clip again keeps playing";
  source->SetClip(Tone("b", 1.0f));
  EXPECT_FALSE(source->isPlaying());
}

// The order of the cases matters: the last one leaves the volume at 0.2, which the mute check then
// expects to find unchanged while the audible volume drops to zero.
TEST_F(SilentAudio, VolumeClampsAndMuteSilences) {
  struct Case {
    float set, expected;
  } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {0.2f, 0.2f}};
  for (const Case& c : cases) {
    source->SetVolume(c.set);
    EXPECT_FLOAT_EQ(source->volume(), c.expected);
    EXPECT_FLOAT_EQ(source->audibleVolume(), c.expected);
  }
  source->SetMute(true);
  EXPECT_FLOAT_EQ(source->volume(), 0.2f);
  EXPECT_FLOAT_EQ(source->audibleVolume(), 0.0f);
}

TEST_F(SilentAudio, SpatialSourcesFadeWithListenerDistance) {
  auto* listener = GameObject::Create("camera")->AddComponent<AudioListener>();
  source->SetSpatial(true);
  // Full volume up to 10, silence from 110, and a straight line between: at 60 the gain is (110 -
  // 60) / 100 = 0.5. The last case shows that it does not go below zero further out.
  source->SetDistances(10.0f, 110.0f);
  struct Case {
    float distance, gain;
  } cases[] = {{0.0f, 1.0f}, {10.0f, 1.0f}, {60.0f, 0.5f}, {110.0f, 0.0f}, {500.0f, 0.0f}};
  for (const Case& c : cases) {
    source->transform().SetPosition({0.0f, 0.0f, c.distance});
    Frames(1);
    EXPECT_NEAR(source->audibleVolume(), c.gain, 1e-5f) << c.distance;
  }
  source->SetSpatial(false);
  EXPECT_FLOAT_EQ(source->audibleVolume(), 1.0f);
  listener->SetEnabled(false);
  EXPECT_EQ(AudioListener::main(), nullptr);
}

// No AudioSystem is added to this engine, so the source has to keep its playing state by itself,
// and a one-shot must be harmless.
TEST(AudioWithoutSystem, SourcesStillWork) {
  Engine engine;
  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  source->SetClip(Tone("click", 0.1f));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->PlayOneShot(Tone("coin", 0.1f));
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace tf
