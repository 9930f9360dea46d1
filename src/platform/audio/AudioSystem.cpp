/*
 * Owns the sound output and forwards voice calls to its Mixer. Output picks one of three ways to
 * run: the device, where SDL_mixer's thread calls FillDevice for each block; offline, where
 * EndFrame mixes the frame's share; or silent, with no mixer, where voice calls do nothing and
 * Play returns an invalid voice. Device and offline mixing both end in Capture, whose buffer is
 * guarded by a mutex because the device thread may append while a caller starts, takes or stops a
 * recording.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef __unix__
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace tf {
namespace {

constexpr int kDeviceFrames = 1024;

// alsa-lib writes a screenful of its own lines to standard error when the
// machine has no sound card; the log gets our one line instead.
class QuietStderr {
 public:
#ifdef __unix__
  // The copy keeps the real standard error open while descriptor 2 points at /dev/null, so the
  // destructor can put it back.
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
#endif
};

// The reason when no device opens. The format is fixed (16-bit stereo), so
// SDL converts for a device that wants another; only the rate may change.
std::string OpenDevice() {
  // Lives until the function returns, so the failed attempts are covered too.
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, kDeviceFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    // Copied before the subsystem is shut down, as later SDL calls may replace the error text.
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return why;
  }
  return "";
}

}  // namespace

// The state behind AudioSystem. A null mixer means silent; bus volumes and the pause flag live
// outside the mixer so that they can be read in that case too.
struct AudioSystem::Output {
  AudioOutput kind = AudioOutput::Silent;
  std::unique_ptr<Mixer> mixer;
  std::array<float, kAudioBusCount> busVolume{1.0f, 1.0f, 1.0f};
  bool effectsPaused = false;
  double pendingFrames = 0.0;  // offline: frame time not yet mixed
  std::vector<std::int16_t> block;
  std::mutex captureMutex;
  bool capturing = false;
  std::vector<std::int16_t> captured;

  explicit Output(AudioOutput wanted) {
    if (wanted == AudioOutput::Offline) {
      kind = wanted;
      mixer = std::make_unique<Mixer>(kOfflineRate);
    } else if (wanted == AudioOutput::Device) {
      OpenSoundDevice();
    }
  }

  void OpenSoundDevice() {
    if (std::string why = OpenDevice(); !why.empty()) {
      Log("Audio: no sound device (" + why + "); running silent");
      return;
    }
    int rate = 0;
    // The device may have chosen another rate than the one asked for, and the mixer has to run at
    // the real one to keep pitch and speed right.
    Mix_QuerySpec(&rate, nullptr, nullptr);
    kind = AudioOutput::Device;
    mixer = std::make_unique<Mixer>(rate);
    // Comes last because the device thread may call FillDevice from here on, and that uses the
    // mixer without a null check.
    Mix_SetPostMix(&Output::FillDevice, this);
  }

  ~Output() {
    if (kind != AudioOutput::Device) return;
    // The hook is removed and the device closed before the members are destroyed, so the callback
    // cannot reach a mixer that is gone. The silent and offline outputs opened nothing and return
    // above.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // SDL_mixer's last stage on the device thread: the block becomes our mix.
  static void SDLCALL FillDevice(void* self, Uint8* stream, int bytes) {
    auto* output = static_cast<Output*>(self);
    // A frame is one 16-bit sample for each of two channels, 4 bytes, so a block of 4096 bytes
    // holds 1024 frames.
    int frames = bytes / static_cast<int>(2 * sizeof(std::int16_t));
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    output->mixer->Render(samples, frames);
    output->Capture(samples, frames);
  }

  void MixOffline(float seconds) {
    // Carries the fraction over so that rounding does not add up to drift. At 44100 Hz a frame of
    // 1/64 second is 689.0625 sample frames: 689 are mixed, 0.0625 waits, and every 16th such
    // frame mixes 690.
    pendingFrames += static_cast<double>(seconds) * mixer->sampleRate();
    int frames = static_cast<int>(pendingFrames);
    if (frames <= 0) return;
    pendingFrames -= frames;
    // Two samples for each frame, left and right interleaved.
    block.resize(2 * static_cast<size_t>(frames));
    mixer->Render(block.data(), frames);
    Capture(block.data(), frames);
  }

  void Capture(const std::int16_t* samples, int frames) {
    std::lock_guard lock(captureMutex);
    if (capturing) captured.insert(captured.end(), samples, samples + 2 * frames);
  }
};

AudioSystem::AudioSystem(AudioOutput output) : output_(std::make_unique<Output>(output)) {}

AudioSystem::AudioSystem(bool openDevice) : AudioSystem(openDevice ? AudioOutput::Device : AudioOutput::Silent) {}

AudioSystem::~AudioSystem() = default;

// Asks whether the engine exists before getting it, so sources can call this when there is no
// engine and get null.
AudioSystem* AudioSystem::Current() { return Engine::Exists() ? Engine::Get().GetSystem<AudioSystem>() : nullptr; }

void AudioSystem::EndFrame() {
  // Set before the mixer check so that busPaused() also answers correctly when silent.
  output_->effectsPaused = Time::timeScale() == 0.0f;
  Mixer* mixer = output_->mixer.get();
  if (!mixer) return;
  // The pause has to reach the mixer before MixOffline, or the frame in which the game stops would
  // still contain effects.
  mixer->SetBusPaused(AudioBus::Effects, output_->effectsPaused);
  mixer->ReleaseEnded();
  if (output_->kind == AudioOutput::Offline) output_->MixOffline(Time::unscaledDeltaTime());
}

bool AudioSystem::deviceOpen() const { return output_->kind == AudioOutput::Device; }
bool AudioSystem::mixing() const { return output_->mixer != nullptr; }
int AudioSystem::sampleRate() const { return output_->mixer ? output_->mixer->sampleRate() : 0; }

AudioVoice AudioSystem::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  if (!clip) return {};
  // Recorded before the mixer is asked, so a request that gets no voice is listed too.
  played_.push_back(clip->name());
  return output_->mixer ? output_->mixer->Play(clip, settings) : AudioVoice{};
}

void AudioSystem::Stop(AudioVoice voice) {
  if (output_->mixer) output_->mixer->Stop(voice);
}

void AudioSystem::SetPaused(AudioVoice voice, bool paused) {
  if (output_->mixer) output_->mixer->SetPaused(voice, paused);
}

bool AudioSystem::IsPlaying(AudioVoice voice) const { return output_->mixer && output_->mixer->IsPlaying(voice); }

void AudioSystem::SetVolume(AudioVoice voice, float volume) {
  if (output_->mixer) output_->mixer->SetVolume(voice, volume);
}

void AudioSystem::SetPitch(AudioVoice voice, float pitch) {
  if (output_->mixer) output_->mixer->SetPitch(voice, pitch);
}

void AudioSystem::SetLoop(AudioVoice voice, bool loop) {
  if (output_->mixer) output_->mixer->SetLoop(voice, loop);
}

void AudioSystem::SetPan(AudioVoice voice, float pan) {
  if (output_->mixer) output_->mixer->SetPan(voice, pan);
}

int AudioSystem::activeVoices() const { return output_->mixer ? output_->mixer->activeVoices() : 0; }

void AudioSystem::SetBusVolume(AudioBus bus, float volume) {
  output_->busVolume[static_cast<size_t>(bus)] = std::clamp(volume, 0.0f, 1.0f);
  if (output_->mixer) output_->mixer->SetBusVolume(bus, volume);
}

float AudioSystem::busVolume(AudioBus bus) const { return output_->busVolume[static_cast<size_t>(bus)]; }

bool AudioSystem::busPaused(AudioBus bus) const { return bus == AudioBus::Effects && output_->effectsPaused; }

void AudioSystem::StartCapture() {
  std::lock_guard lock(output_->captureMutex);
  output_->capturing = true;
  // Drops what an earlier recording left, so the next take holds only sound mixed after this call.
  output_->captured.clear();
}

std::vector<std::int16_t> AudioSystem::TakeCapture() {
  std::lock_guard lock(output_->captureMutex);
  // Moves the samples out and leaves an empty buffer. The capturing flag is untouched, so the next
  // block starts the next take.
  return std::exchange(output_->captured, {});
}

void AudioSystem::StopCapture() {
  std::lock_guard lock(output_->captureMutex);
  output_->capturing = false;
  output_->captured.clear();
}

}  // namespace tf
