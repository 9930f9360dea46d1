/*
 * Hands out voices from a fixed pool and sums them into 16-bit stereo. Play fills a slot and
 * returns a handle made of the slot number and a serial; the setters look that handle up and
 * change the slot, and Render reads the slots block by block and sends their sum through the
 * limiter. A one-shot that runs out is only marked ended and keeps its slot until ReleaseEnded,
 * Stop or a new Play takes it. The private helpers take no lock themselves, so their callers must
 * hold it where voices are shared.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace tf {
namespace {

// The balance of the buses at equal settings, and the lift of the whole mix:
// the stored volumes start each scene at 0.2, so the master gain brings that
// to a normal listening level and the limiter takes the peaks of louder
// settings.
constexpr std::array<float, kAudioBusCount> kBusLevel{
    1.0f,   // music
    0.27f,  // engines and effects: under the music and the countdown
    0.5f,   // interface: the countdown and clicks stand out without a jump
};
constexpr float kMasterGain = 2.5f;

size_t Index(AudioBus bus) { return static_cast<size_t>(bus); }

// Equal-power pan, unity in the centre.
void PanGains(float pan, float& left, float& right) {
  constexpr float kQuarterPi = 0.785398163f;
  // Maps pan -1..1 to an angle of 0..90 degrees. At 0 both gains are sqrt(2) * cos(45 degrees) =
  // 1; at -1 left is about 1.41 and right is 0.
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kQuarterPi;
  left = std::sqrt(2.0f) * std::cos(angle);
  right = std::sqrt(2.0f) * std::sin(angle);
}

}  // namespace

Mixer::Mixer(int sampleRate) : rate_(std::max(1, sampleRate)), limiter_(rate_, kCeiling) {}

// The enum value is the index, so kBusLevel must keep the order of AudioBus. The second entry
// gives 0.27 * 2.5 = 0.675.
float Mixer::MixGain(AudioBus bus) { return kBusLevel[Index(bus)] * kMasterGain; }

// A slot is reused under a new serial, so a handle to a stopped or replaced voice finds nothing
// and the calls made with it do nothing.
Mixer::Voice* Mixer::Find(AudioVoice voice) {
  if (voice.channel < 0 || voice.channel >= kVoices) return nullptr;
  Voice& v = voices_[static_cast<size_t>(voice.channel)];
  return v.busy && v.serial == voice.serial ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(AudioVoice voice) const { return const_cast<Mixer*>(this)->Find(voice); }

// Takes the first free or ended slot of the group, else the lowest serial, which is the voice
// started longest ago. Music may replace a looping voice; the other group may not, so it gets -1
// once all 30 of its slots hold unfinished loops.
int Mixer::Allocate(bool music) const {
  int first = music ? 0 : kMusicVoices;
  int last = music ? kMusicVoices : kVoices;
  int oldest = -1;
  for (int i = first; i < last; ++i) {
    const Voice& v = voices_[static_cast<size_t>(i)];
    if (!v.busy || v.ended) return i;
    bool stealable = music || !v.loop;
    if (stealable && (oldest < 0 || v.serial < voices_[static_cast<size_t>(oldest)].serial)) oldest = i;
  }
  return oldest;
}

AudioVoice Mixer::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  if (!clip || clip->frames() == 0) return {};
  std::lock_guard lock(mutex_);
  int index = Allocate(settings.bus == AudioBus::Music);
  if (index < 0) return {};
  Voice& v = voices_[static_cast<size_t>(index)];
  v = Voice{};
  v.clip = clip;
  // A 22050 Hz clip on a 44100 Hz mixer steps 0.5 clip frames per output frame.
  v.step = static_cast<double>(clip->sampleRate()) / static_cast<double>(rate_);
  v.pitch = std::max(0.01f, settings.pitch);
  v.volume = std::clamp(settings.volume, 0.0f, 1.0f);
  v.pan = settings.pan;
  v.loop = settings.loop;
  v.bus = settings.bus;
  v.busy = true;
  v.serial = nextSerial_++;
  return {index, v.serial};
}

void Mixer::Stop(AudioVoice voice) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) *v = Voice{};
}

void Mixer::SetPaused(AudioVoice voice, bool paused) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->paused = paused;
}

bool Mixer::IsPlaying(AudioVoice voice) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(voice);
  return v && !v->paused && !v->ended;
}

void Mixer::SetVolume(AudioVoice voice, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetPitch(AudioVoice voice, float pitch) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->pitch = std::max(0.01f, pitch);
}

void Mixer::SetLoop(AudioVoice voice, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->loop = loop;
}

void Mixer::SetPan(AudioVoice voice, float pan) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->pan = std::clamp(pan, -1.0f, 1.0f);
}

void Mixer::ReleaseEnded() {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.busy && v.ended) v = Voice{};
}

int Mixer::activeVoices() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.busy && !v.paused && !v.ended; }));
}

void Mixer::SetBusVolume(AudioBus bus, float volume) {
  std::lock_guard lock(mutex_);
  busVolume_[Index(bus)] = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetBusPaused(AudioBus bus, bool paused) {
  std::lock_guard lock(mutex_);
  busPaused_[Index(bus)] = paused;
}

// Adds one voice into mix_, its gains ramped across the block from where the
// last block left them, so volume, pan and distance changes do not click.
void Mixer::MixVoice(Voice& v, int frames) {
  float left = 0.0f, right = 0.0f;
  PanGains(v.pan, left, right);
  float gain = v.volume * MixGain(v.bus) * busVolume_[Index(v.bus)];
  left *= gain;
  right *= gain;
  if (v.fresh) {
    v.left = left;
    v.right = right;
    v.fresh = false;
  }
  const std::vector<std::int16_t>& in = v.clip->samples();
  const double length = static_cast<double>(in.size());
  const double step = v.step * static_cast<double>(v.pitch);
  // The ramp starts on the old gain and stops one step short of the new one: 0 to 1 over 4 frames
  // gives 0, 0.25, 0.5, 0.75, and the next block opens at 1.
  const float rampL = (left - v.left) / static_cast<float>(frames);
  const float rampR = (right - v.right) / static_cast<float>(frames);
  for (int f = 0; f < frames && !v.ended; ++f) {
    size_t i = static_cast<size_t>(v.position);
    // The last sample of a loop blends into the first; a one-shot has no successor and holds its
    // last value.
    size_t next = i + 1 < in.size() ? i + 1 : (v.loop ? 0 : i);
    float frac = static_cast<float>(v.position - static_cast<double>(i));
    float s = (static_cast<float>(in[i]) + static_cast<float>(in[next] - in[i]) * frac) * (1.0f / 32768.0f);
    float gl = v.left + rampL * static_cast<float>(f);
    float gr = v.right + rampR * static_cast<float>(f);
    mix_[2 * static_cast<size_t>(f)] += s * gl;
    mix_[2 * static_cast<size_t>(f) + 1] += s * gr;
    v.position += step;
    if (v.position >= length) {
      // Keeps the fraction, so the pitch does not waver at the seam: with length 100, position
      // 100.5 becomes 0.5. It also copes with a step longer than the clip.
      if (v.loop)
        v.position = std::fmod(v.position, length);
      else
        v.ended = true;
    }
  }
  v.left = left;
  v.right = right;
}

void Mixer::Render(std::int16_t* out, int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  mix_.assign(2 * static_cast<size_t>(frames), 0.0f);
  for (Voice& v : voices_)
    if (v.busy && !v.ended && !v.paused && !busPaused_[Index(v.bus)]) MixVoice(v, frames);
  // Runs even when no voice was mixed, so frames still held in the lookahead come out.
  limiter_.Process(mix_.data(), frames);
  // The limiter clamps to 0.891, so the largest value is 29195 and fits 16 bits.
  for (size_t i = 0; i < mix_.size(); ++i) out[i] = static_cast<std::int16_t>(std::lround(mix_[i] * 32767.0f));
}

}  // namespace tf
