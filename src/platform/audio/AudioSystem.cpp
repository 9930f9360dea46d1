#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef __unix__
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace tf {
namespace {

constexpr int kCarrierFrames = 1024;

// One mixer channel. SDL_mixer plays a silent carrier on it forever; the
// channel effect overwrites that with our clip, resampled at the voice's
// pitch (SDL_mixer has no pitch of its own). SDL_mixer still applies the
// channel volume and mixes.
struct Channel {
  // Set by the main thread only while the channel is halted.
  std::shared_ptr<const AudioClip> clip;
  double step = 1.0;  // clip frames per device frame at pitch 1
  int outChannels = 2;
  // Audio thread only while playing.
  double position = 0.0;
  // Read by the audio thread, written by the main thread.
  std::atomic<float> pitch{1.0f};
  std::atomic<bool> loop{false};
  std::atomic<bool> ended{false};
  // Main thread only.
  std::uint64_t serial = 0;
  bool busy = false;
  bool paused = false;
};

void SDLCALL RenderVoice(int /*channel*/, void* stream, int bytes, void* user) {
  Channel& ch = *static_cast<Channel*>(user);
  auto* out = static_cast<Sint16*>(stream);
  const int frames = bytes / (static_cast<int>(sizeof(Sint16)) * ch.outChannels);
  const std::vector<std::int16_t>& in = ch.clip->samples();
  const double length = static_cast<double>(in.size());
  const double step = ch.step * static_cast<double>(ch.pitch.load(std::memory_order_relaxed));
  const bool loop = ch.loop.load(std::memory_order_relaxed);
  bool ended = ch.ended.load(std::memory_order_relaxed);
  for (int f = 0; f < frames; ++f) {
    Sint16 value = 0;
    if (!ended) {
      size_t i = static_cast<size_t>(ch.position);
      size_t next = i + 1 < in.size() ? i + 1 : (loop ? 0 : i);
      double frac = ch.position - static_cast<double>(i);
      value = static_cast<Sint16>(std::lround(in[i] + (in[next] - in[i]) * frac));
      ch.position += step;
      if (ch.position >= length) {
        if (loop)
          ch.position = std::fmod(ch.position, length);
        else
          ended = true;
      }
    }
    for (int c = 0; c < ch.outChannels; ++c) out[f * ch.outChannels + c] = value;
  }
  ch.ended.store(ended, std::memory_order_relaxed);
}

// alsa-lib writes a screenful of its own lines to standard error when the
// machine has no sound card; the log gets our one line instead.
class QuietStderr {
 public:
#ifdef __unix__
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

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

struct AudioSystem::Mixer {
  bool open = false;
  int rate = 0;
  int outChannels = 0;
  std::vector<Uint8> carrierData;
  Mix_Chunk* carrier = nullptr;
  std::array<Channel, kChannels> channels;
  std::uint64_t nextSerial = 1;

  void Open() {
    if (std::string why = OpenDevice(); !why.empty()) {
      Log("Audio: no sound device (" + why + "); running silent");
      return;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &outChannels);
    Mix_AllocateChannels(kChannels);
    carrierData.assign(static_cast<size_t>(kCarrierFrames * outChannels) * sizeof(Sint16), 0);
    carrier = Mix_QuickLoad_RAW(carrierData.data(), static_cast<Uint32>(carrierData.size()));
    open = true;
  }

  // The reason when no device opens.
  static std::string OpenDevice() {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
      std::string why = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return why;
    }
    return "";
  }

  ~Mixer() {
    if (!open) return;
    Mix_HaltChannel(-1);
    Mix_FreeChunk(carrier);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Channel* Find(AudioVoice voice) {
    if (voice.channel < 0 || voice.channel >= kChannels) return nullptr;
    Channel& ch = channels[static_cast<size_t>(voice.channel)];
    return ch.busy && ch.serial == voice.serial ? &ch : nullptr;
  }

  void Halt(int index) {
    Channel& ch = channels[static_cast<size_t>(index)];
    Mix_HaltChannel(index);  // also drops the channel's effect
    ch.clip.reset();
    ch.busy = false;
  }

  // A free channel of the group, else the oldest non-looping one (music may
  // also replace looping music); -1 when every channel must keep playing.
  int Allocate(bool music) {
    int first = music ? 0 : kMusicChannels;
    int last = music ? kMusicChannels : kChannels;
    int oldest = -1;
    for (int i = first; i < last; ++i) {
      Channel& ch = channels[static_cast<size_t>(i)];
      if (!ch.busy || ch.ended.load()) return i;
      bool stealable = music || !ch.loop.load();
      if (stealable && (oldest < 0 || ch.serial < channels[static_cast<size_t>(oldest)].serial)) oldest = i;
    }
    return oldest;
  }
};

AudioSystem::AudioSystem(bool openDevice) : mixer_(std::make_unique<Mixer>()) {
  if (openDevice) mixer_->Open();
}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() { return Engine::Exists() ? Engine::Get().GetSystem<AudioSystem>() : nullptr; }

void AudioSystem::EndFrame() {
  if (!mixer_->open) return;
  for (int i = 0; i < kChannels; ++i) {
    const Channel& ch = mixer_->channels[static_cast<size_t>(i)];
    if (ch.busy && ch.ended.load()) mixer_->Halt(i);
  }
}

bool AudioSystem::deviceOpen() const { return mixer_->open; }
int AudioSystem::sampleRate() const { return mixer_->rate; }

AudioVoice AudioSystem::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  if (!clip) return {};
  played_.push_back(clip->name());
  if (!mixer_->open || clip->frames() == 0) return {};
  int index = mixer_->Allocate(settings.music);
  if (index < 0) return {};
  if (mixer_->channels[static_cast<size_t>(index)].busy) mixer_->Halt(index);

  Channel& ch = mixer_->channels[static_cast<size_t>(index)];
  ch.clip = clip;
  ch.step = static_cast<double>(clip->sampleRate()) / static_cast<double>(mixer_->rate);
  ch.outChannels = mixer_->outChannels;
  ch.position = 0.0;
  ch.pitch.store(std::max(0.01f, settings.pitch));
  ch.loop.store(settings.loop);
  ch.ended.store(false);
  ch.serial = mixer_->nextSerial++;
  ch.busy = true;
  ch.paused = false;
  Mix_Volume(index, MixVolume(settings.volume));
  if (Mix_RegisterEffect(index, RenderVoice, nullptr, &ch) == 0 || Mix_PlayChannel(index, mixer_->carrier, -1) < 0) {
    Log(std::string("Audio: cannot play '") + clip->name() + "': " + Mix_GetError());
    mixer_->Halt(index);
    return {};
  }
  return {index, ch.serial};
}

void AudioSystem::Stop(AudioVoice voice) {
  if (mixer_->Find(voice)) mixer_->Halt(voice.channel);
}

void AudioSystem::SetPaused(AudioVoice voice, bool paused) {
  Channel* ch = mixer_->Find(voice);
  if (!ch || ch->paused == paused) return;
  ch->paused = paused;
  if (paused)
    Mix_Pause(voice.channel);
  else
    Mix_Resume(voice.channel);
}

bool AudioSystem::IsPlaying(AudioVoice voice) const {
  const Channel* ch = mixer_->Find(voice);
  return ch && !ch->paused && !ch->ended.load();
}

void AudioSystem::SetVolume(AudioVoice voice, float volume) {
  if (mixer_->Find(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

void AudioSystem::SetPitch(AudioVoice voice, float pitch) {
  if (Channel* ch = mixer_->Find(voice)) ch->pitch.store(std::max(0.01f, pitch));
}

void AudioSystem::SetLoop(AudioVoice voice, bool loop) {
  if (Channel* ch = mixer_->Find(voice)) ch->loop.store(loop);
}

int AudioSystem::activeVoices() const {
  return static_cast<int>(std::count_if(mixer_->channels.begin(), mixer_->channels.end(), [](const Channel& ch) {
    return ch.busy && !ch.paused && !ch.ended.load();
  }));
}

}  // namespace tf
