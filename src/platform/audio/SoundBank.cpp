/*
 * Maps names to recipes and keeps one shared future per clip, so each clip is synthesised at most
 * once whoever asks first. Prepare starts the builds on threads, while Get adds a deferred one for
 * a clip not yet in the map. The lock covers only the map; synthesis and waiting happen outside
 * it.
 */
#include "platform/audio/SoundBank.h"

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace tf {
namespace {

struct Recipe {
  SoundBank::Entry entry;
  std::function<std::vector<float>()> make;
};

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes{
      {{"click", false}, Synth::Click},
      {{"beep", false}, Synth::Beep},
      {{"go", false}, Synth::Go},
      {{"countdown", false}, Synth::Countdown},
      {{"engine", true}, Synth::EngineLoop},
      {{"gun", false}, Synth::GunShot},
      {{"barrel_gun", false}, Synth::BarrelGun},
      {{"missile_launch", false}, Synth::MissileLaunch},
      {{"explosion", false}, Synth::Explosion},
      {{"nitro", false}, Synth::NitroWhoosh},
      {{"splash", false}, Synth::WaterSplash},
      {{"crash", false}, Synth::Crash},
      {{"coin", false}, Synth::Coin},
      {{"menu_music", true}, Synth::MenuMusic},
      {{"race_music", true}, Synth::RaceMusic},
  };
  return recipes;
}

using Clip = std::shared_ptr<const AudioClip>;

struct Bank {
  std::mutex mutex;
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, std::shared_future<Clip>, std::less<>> clips;
};

// The recipes are made first so that they outlive the bank, whose futures
// wait for any clip still being built when the program exits.
Bank& TheBank() {
  (void)Recipes();
  static Bank bank;
  return bank;
}

// With the deferred policy nothing runs until the first get(), which builds the clip on the
// calling thread while other callers wait for the same result.
std::shared_future<Clip> Build(const Recipe& r, std::launch policy) {
  return std::async(policy,
                    [r] { return AudioClip::FromFloats(std::string(r.entry.name), r.make(), Synth::kSampleRate); })
      .share();
}

}  // namespace

std::shared_ptr<const AudioClip> SoundBank::Get(std::string_view name) {
  std::shared_future<Clip> clip;
  {
    std::lock_guard lock(TheBank().mutex);
    auto& clips = TheBank().clips;
    if (auto it = clips.find(name); it != clips.end()) {
      clip = it->second;
    } else {
      for (const Recipe& r : Recipes())
        if (r.entry.name == name)
          clip = clips.emplace(std::string(name), Build(r, std::launch::deferred)).first->second;
    }
  }
  // A name that matched no recipe leaves the future empty, which is what valid() tests.
  if (clip.valid()) return clip.get();  // outside the lock: it may take a while
  Log("SoundBank: no clip named '" + std::string(name) + "'");
  return nullptr;
}

void SoundBank::Prepare() {
  std::lock_guard lock(TheBank().mutex);
  // The check must come before Build: a duplicate would start a second synthesis, and dropping its
  // future would block here, under the lock, until that finished.
  for (const Recipe& r : Recipes())
    if (!TheBank().clips.contains(r.entry.name))
      TheBank().clips.emplace(std::string(r.entry.name), Build(r, std::launch::async));
}

const std::vector<SoundBank::Entry>& SoundBank::entries() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> out;
    for (const Recipe& r : Recipes()) out.push_back(r.entry);
    return out;
  }();
  return entries;
}

}  // namespace tf
