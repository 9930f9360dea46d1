// The real mixer on SDL's dummy audio driver: what reaches the device, read
// back through SDL_mixer's post-mix hook.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace tf {
namespace {

constexpr float kPi = 3.14159265f;

// Every expected peak below derives from this through kFull, so changing it moves the checks as
// well.
constexpr float kAmplitude = 0.2f;

// The looped tones in these tests hold whole cycles, such as 440 Hz * 0.5 s = 220, so the seam
// adds no jump that would upset the peak or the count of crossings.
std::shared_ptr<const AudioClip> Sine(const std::string& name, float hz, float seconds, int rate = 44100) {
  std::vector<float> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = kAmplitude * std::sin(2.0f * kPi * hz * static_cast<float>(i) / static_cast<float>(rate));
  return AudioClip::FromFloats(name, s, rate);
}

// Collects what the mixer sends to the device.
class Tap {
 public:
  // Only refers to the audio system, which must therefore outlive the tap.
  explicit Tap(AudioSystem& audio) : audio_(audio) {}

  // Waits for `seconds` of fresh output and returns it, interleaved stereo.
  std::vector<std::int16_t> RecordStereo(float seconds, int rate) {
    // Starting the capture anew for each recording leaves out sound from before the call. The loop
    // then takes what has arrived every 10 ms and appends it, so the result may be somewhat longer
    // than asked for.
    audio_.StartCapture();
    std::vector<std::int16_t> out;
    // Two samples for each frame: 0.1 s at 44100 Hz means 8820 values.
    auto wanted = 2 * static_cast<size_t>(seconds * static_cast<float>(rate));
    // The device runs in real time on its own, so the loop waits on the wall clock. The limit
    // turns a stalled device into a failed test and not an endless wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::vector<std::int16_t> more = audio_.TakeCapture();
      out.insert(out.end(), more.begin(), more.end());
      if (out.size() >= wanted) return out;
    }
    // This marks the test as failed but does not stop it. The mark matters because Peak of the
    // empty result is 0 and would pass as silence.
    ADD_FAILURE() << "the device stopped asking for audio";
    return {};
  }

  // The left channel only.
  std::vector<float> Record(float seconds, int rate) {
    std::vector<std::int16_t> stereo = RecordStereo(seconds, rate);
    std::vector<float> left;
    for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i] / 32768.0f);
    return left;
  }

 private:
  AudioSystem& audio_;
};

float Peak(const std::vector<float>& s) {
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

// Rising zero crossings per second.
float Frequency(const std::vector<float>& s, int rate) {
  // A tone rises through zero once a cycle. Over 0.3 s, one crossing more or less shifts the
  // result by about 3.3 Hz, which the tolerances of 15 and 20 Hz cover. Digital silence never goes
  // below zero and gives 0.
  int crossings = 0;
  for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.0f && s[i] >= 0.0f);
  return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(s.size());
}

class DeviceAudio : public ::testing::Test {
 protected:
  // A fatal ASSERT needs a function returning void, so this cannot be a constructor. If no device
  // opens, the test body is skipped. The rate is read from the opened device, as it need not equal
  // the clip's rate.
  void SetUp() override {
    audio = static_cast<AudioSystem*>(engine.AddSystem(std::make_unique<AudioSystem>()));
    ASSERT_TRUE(audio->deviceOpen()) << "SDL_AUDIODRIVER=dummy should give a device";
    rate = audio->sampleRate();
    source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    tap = std::make_unique<Tap>(*audio);
  }
  // Drops the tap while the engine, and with it the audio system the tap refers to, still exists.
  void TearDown() override { tap.reset(); }

  Engine engine;
  AudioSystem* audio = nullptr;
  AudioSource* source = nullptr;
  std::unique_ptr<Tap> tap;
  int rate = 0;
};

// The peak of the test tone at full volume on the effects bus.
const float kFull = kAmplitude * Mixer::MixGain(AudioBus::Effects);

TEST_F(DeviceAudio, APlayingClipReachesTheDeviceAndStopSilencesIt) {
  // Shows that the output is silent beforehand, so the peak measured later comes from the clip.
  EXPECT_LT(Peak(tap->Record(0.1f, rate)), 1e-4f);
  source->SetClip(Sine("tone", 440.0f, 0.5f));
  source->SetLoop(true);
  source->Play();
  std::vector<float> out = tap->Record(0.3f, rate);
  EXPECT_NEAR(Peak(out), kFull, 0.02f);
  EXPECT_NEAR(Frequency(out, rate), 440.0f, 15.0f);
  EXPECT_EQ(audio->playedClips(), std::vector<std::string>{"tone"});
  source->Stop();
  tap->Record(0.05f, rate);  // the buffer mixed before the stop
  EXPECT_LT(Peak(tap->Record(0.1f, rate)), 1e-4f);
}

TEST_F(DeviceAudio, PitchAndVolumeApplyWhilePlaying) {
  source->SetClip(Sine("tone", 440.0f, 0.5f, 22050));  // resampled to the device rate
  source->SetLoop(true);
  source->SetVolume(0.5f);
  source->Play();
  std::vector<float> out = tap->Record(0.3f, rate);
  EXPECT_NEAR(Frequency(out, rate), 440.0f, 15.0f);
  EXPECT_NEAR(Peak(out), kFull / 2, 0.02f);
  // Both settings change without another Play, so they must act on the channel already sounding:
  // 440 Hz becomes 880 Hz and the peak doubles.
  source->SetPitch(2.0f);
  source->SetVolume(1.0f);
  // Throws away sound that was mixed with the old settings.
  tap->Record(0.05f, rate);
  out = tap->Record(0.3f, rate);
  EXPECT_NEAR(Frequency(out, rate), 880.0f, 20.0f);
  EXPECT_NEAR(Peak(out), kFull, 0.02f);
  source->SetMute(true);
  tap->Record(0.05f, rate);
  EXPECT_LT(Peak(tap->Record(0.1f, rate)), 1e-4f);
}

TEST_F(DeviceAudio, AClipThatEndsFreesItsChannel) {
  source->SetClip(Sine("blip", 440.0f, 0.05f));
  source->Play();
  EXPECT_EQ(audio->activeVoices(), 1);
  // Recording lets 0.2 s of real time pass, enough for a clip of 0.05 s to end. The source reports
  // the end before any engine frame has run, while the voice count is read after one.
  tap->Record(0.2f, rate);
  EXPECT_FALSE(source->isPlaying());
  engine.RunFrame(0.016f);
  EXPECT_EQ(audio->activeVoices(), 0);
}

TEST_F(DeviceAudio, EffectsNeverTakeTheMusicChannels) {
  auto* music = GameObject::Create("music")->AddComponent<AudioSource>();
  music->SetClip(Sine("music", 220.0f, 1.0f));
  music->SetLoop(true);
  music->SetBus(AudioBus::Music);
  music->Play();
  auto shot = Sine("shot", 880.0f, 1.0f);
  // Eight more shots than there are channels in total, so effects would reach into the reserved
  // channels if nothing held them back.
  for (int i = 0; i < AudioSystem::kChannels + 8; ++i) source->PlayOneShot(shot);
  EXPECT_TRUE(music->isPlaying());
  // The shots fill every channel outside the reserved ones, and the music adds one. Stopping the
  // source ends all its one-shots at once, which leaves the music as the single voice.
  EXPECT_EQ(audio->activeVoices(), AudioSystem::kChannels - AudioSystem::kMusicChannels + 1);
  source->Stop();
  EXPECT_EQ(audio->activeVoices(), 1);
}

TEST_F(DeviceAudio, LoopingEffectsAreNotStolen) {
  auto hum = Sine("hum", 110.0f, 1.0f);
  std::vector<AudioSource*> loops;
  // Fills every channel open to effects with a loop, so the one-shot that follows can only sound
  // by taking one of them. It must go without.
  for (int i = 0; i < AudioSystem::kChannels - AudioSystem::kMusicChannels; ++i) {
    auto* s = GameObject::Create("engine")->AddComponent<AudioSource>();
    s->SetClip(hum);
    s->SetLoop(true);
    s->Play();
    loops.push_back(s);
  }
  source->PlayOneShot(Sine("shot", 880.0f, 0.2f));
  for (AudioSource* s : loops) EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(audio->playedClips().back(), "shot") << "recorded even without a channel";
}

TEST(NoSoundDevice, RunsSilentWithOneLogLine) {
  // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
  std::string saved = getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "";
  // Must come before the audio system is created, since that is when the driver is chosen.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> lines;
  SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  {
    // The inner scope destroys the engine while the sink is still set, so anything logged at
    // shutdown counts towards the single line as well. The sink holds a reference to `lines` and
    // is removed before that goes away.
    Engine engine;
    auto* audio = static_cast<AudioSystem*>(engine.AddSystem(std::make_unique<AudioSystem>()));
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(Sine("tone", 440.0f, 0.5f));
    source->Play();
    engine.RunFrame(0.1f);
    EXPECT_FALSE(audio->deviceOpen());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio->playedClips(), std::vector<std::string>{"tone"});
  }
  SetLogSink(nullptr);
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  // Fatal, because the next check reads lines[0].
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("running silent"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace tf
