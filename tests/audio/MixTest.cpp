// The mix, rendered offline through the engine: buses, the player's bus
// volumes, the pause, stereo position and the master limiter.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Limiter.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace tf {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFrame = 1.0f / 60.0f;

// One second at 220 Hz holds 220 whole cycles, so a looping source joins its end to its start
// without a click that would disturb the peaks.
std::shared_ptr<const AudioClip> Tone(const std::string& name, float hz, float amplitude) {
  std::vector<float> s(44100);
  for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(2.0f * kPi * hz * static_cast<float>(i) / 44100.0f);
  return AudioClip::FromFloats(name, s, 44100);
}

struct Levels {
  float left = 0, right = 0;  // peaks, 0..1
  int fullScale = 0;          // samples at +-32767 or beyond
};

// Samples come as left, right pairs, and the loop bound ignores an unpaired last one. std::abs
// works on int here, so -32768 becomes 32768 without overflow and still counts as full scale.
Levels Measure(const std::vector<std::int16_t>& stereo) {
  Levels l;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    l.left = std::max(l.left, std::abs(stereo[i]) / 32767.0f);
    l.right = std::max(l.right, std::abs(stereo[i + 1]) / 32767.0f);
    l.fullScale += (std::abs(stereo[i]) >= 32767) + (std::abs(stereo[i + 1]) >= 32767);
  }
  return l;
}

class OfflineMix : public ::testing::Test {
 protected:
  OfflineMix() {
    audio = static_cast<AudioSystem*>(engine.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Offline)));
  }
  // The time scale is static and outlives the engine. Without this reset, a test that ends while
  // paused would leave the next one paused too.
  ~OfflineMix() override { Time::SetTimeScale(1.0f); }

  // The name serves for both the object and its clip. The source is already playing when it is
  // returned, so later settings such as the position change a running sound.
  AudioSource* Looping(const std::string& name, AudioBus bus, float amplitude = 0.2f) {
    auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
    source->SetClip(Tone(name, 220.0f, amplitude));
    source->SetLoop(true);
    source->SetBus(bus);
    source->Play();
    return source;
  }
  // Runs the frames and returns what they mixed (the first frames of a
  // change are skipped: the gains ramp over one block and the limiter delays).
  Levels Listen(float seconds = 0.3f) {
    for (int i = 0; i < 3; ++i) engine.RunFrame(kFrame);
    audio->StartCapture();
    // The division is cut to whole frames: 0.3 s is about 18 of them. Capture starts only after
    // the three settling frames, so their sound is not in the result.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) engine.RunFrame(kFrame);
    return Measure(audio->TakeCapture());
  }

  Engine engine;
  AudioSystem* audio = nullptr;
};

TEST_F(OfflineMix, EachFrameMixesItsOwnLengthOfSound) {
  EXPECT_TRUE(audio->mixing());
  EXPECT_FALSE(audio->deviceOpen());
  audio->StartCapture();
  for (int i = 0; i < 60; ++i) engine.RunFrame(kFrame);
  // The size counts single samples, two for each stereo frame, so a second holds twice the rate.
  // The tolerance of 2 allows for one stereo frame of rounding in sixty steps of 1/60 s.
  EXPECT_NEAR(static_cast<double>(audio->TakeCapture().size()), 2.0 * AudioSystem::kOfflineRate, 2.0);
}

TEST_F(OfflineMix, BusesWeighTheirSoundsAndFollowThePlayersVolumes) {
  AudioSource* engineLoop = Looping("engine", AudioBus::Effects);
  Levels effects = Listen();
  EXPECT_NEAR(effects.left, 0.2f * Mixer::MixGain(AudioBus::Effects), 0.01f);
  EXPECT_FLOAT_EQ(effects.left, effects.right) << "a sound without a place is in the centre";
  audio->SetBusVolume(AudioBus::Effects, 0.5f);
  EXPECT_NEAR(Listen().left, effects.left * 0.5f, 0.01f);
  audio->SetBusVolume(AudioBus::Music, 0.0f);  // another bus leaves it alone
  EXPECT_NEAR(Listen().left, effects.left * 0.5f, 0.01f);
  // The effect has to stop first, or it would still be heard and hide whether the music bus, set
  // to zero above, is silent.
  engineLoop->Stop();
  Looping("music", AudioBus::Music);
  EXPECT_LT(Listen().left, 1e-4f);
}

TEST_F(OfflineMix, PausingTheGameSilencesEnginesAndEffectsButNotMusicOrInterface) {
  AudioSource* engineLoop = Looping("engine", AudioBus::Effects);
  // A time scale of zero is how the mix learns of the pause. Frames still run with their real
  // length, so sound goes on being mixed and Listen can hear what remains.
  Time::SetTimeScale(0.0f);
  EXPECT_LT(Listen().left, 1e-4f);
  EXPECT_TRUE(audio->busPaused(AudioBus::Effects));
  EXPECT_TRUE(engineLoop->isPlaying()) << "it waits, it is not stopped";
  Looping("music", AudioBus::Music);
  Looping("click", AudioBus::Interface);
  EXPECT_GT(Listen().left, 0.1f);
  Time::SetTimeScale(1.0f);
  // The bus is released during a frame, not by SetTimeScale itself, so one must run before the
  // check.
  engine.RunFrame(kFrame);
  EXPECT_FALSE(audio->busPaused(AudioBus::Effects));
}

TEST_F(OfflineMix, ASourceRightOfTheListenerIsLouderOnTheRight) {
  GameObject* camera = GameObject::Create("camera");
  camera->AddComponent<AudioListener>();
  camera->transform().SetRotation(Transform::EulerToQuat({0, 90, 0}));  // looking along +x: +z is on its left
  AudioSource* truck = Looping("truck", AudioBus::Effects);
  truck->SetSpatial(true);
  truck->SetDistances(5, 100);
  // With the camera turned, this is 10 ahead and 20 to the right. The distance is about 22.4,
  // between 5 and 100, so the truck is quieter but still audible. Flipping the sign of z mirrors
  // it to the left.
  truck->transform().SetPosition({10, 0, -20});
  Levels heard = Listen();
  EXPECT_GT(truck->pan(), 0.5f);
  EXPECT_GT(heard.right, 2.0f * heard.left);
  truck->transform().SetPosition({10, 0, 20});
  heard = Listen();
  EXPECT_LT(truck->pan(), -0.5f);
  EXPECT_GT(heard.left, 2.0f * heard.right);
  truck->transform().SetPosition({20, 0, 0});  // straight ahead
  EXPECT_NEAR(Listen().left, Listen().right, 0.01f);
}

TEST_F(OfflineMix, ManyLoudSoundsNeverReachFullScale) {
  // Started together with equal pitch, the 24 tones add up in step, to about 23.8 times full scale
  // before any bus gain. The checks below bound the result from both sides: under the ceiling, yet
  // close to it.
  for (int i = 0; i < 24; ++i) Looping("loud" + std::to_string(i), AudioBus::Interface, 0.99f);
  Levels heard = Listen(1.0f);
  EXPECT_EQ(heard.fullScale, 0);
  EXPECT_LE(heard.left, Mixer::kCeiling + 1e-4f);
  EXPECT_GT(heard.left, Mixer::kCeiling - 0.01f) << "limited, not turned down";
}

TEST(Limiter, LeavesQuietSoundAloneAndHoldsPeaksUnderTheCeiling) {
  Limiter limiter(1000, 0.5f, 0.01f, 0.1f);  // 10 frames ahead
  ASSERT_EQ(limiter.lookahead(), 10);
  std::vector<float> in, out;
  for (int i = 0; i < 600; ++i) {
    float amplitude = i >= 100 && i < 150 ? 2.0f : 0.3f;  // a burst four times the ceiling
    // The sign flips with every frame, so each sample is a peak and the limiter's gain can be read
    // directly from any output sample.
    float s = amplitude * (i % 2 ? 1.0f : -1.0f);
    in.push_back(s);
    // Process works in place on stereo, so the value goes in once for each channel, while the mono
    // copy in `in` stays unchanged for comparison.
    out.push_back(s);
    out.push_back(s);
  }
  limiter.Process(out.data(), 600);
  // With a lookahead of 10 the output runs 9 frames late: out frame 50 carries in frame 41.
  const int delay = limiter.lookahead() - 1;
  for (int i = 0; i < 600; ++i) {
    float o = out[2 * static_cast<size_t>(i)];
    ASSERT_LE(std::fabs(o), 0.5f) << i;
    // The first 9 outputs have no input behind them yet. The comparison ends at input frame 90
    // because the burst starts at 100 and the gain may begin to fall up to ten frames before it.
    if (i >= delay && i - delay < 90) {
      EXPECT_FLOAT_EQ(o, in[static_cast<size_t>(i - delay)]) << "untouched before " << i;
    }
  }
  // Within the burst the gain sits at what the burst needs, no lower.
  EXPECT_NEAR(std::fabs(out[2 * (140 + delay)]), 0.5f, 1e-4f);
  // It recovers with the release time: back near 1 four and a half release times on.
  EXPECT_GT(limiter.gain(), 0.95f);
}

}  // namespace
}  // namespace tf
