#include "platform/audio/SoundBank.h"

#include <functional>
#include <map>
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
      {{"click", false}, Synth::Click},          {{"beep", false}, Synth::Beep},
      {{"go", false}, Synth::Go},                {{"countdown", false}, Synth::Countdown},
      {{"engine", true}, Synth::EngineLoop},     {{"gun", false}, Synth::GunShot},
      {{"barrel_gun", false}, Synth::BarrelGun}, {{"missile_launch", false}, Synth::MissileLaunch},
      {{"explosion", false}, Synth::Explosion},  {{"nitro", false}, Synth::NitroWhoosh},
      {{"splash", false}, Synth::WaterSplash},   {{"crash", false}, Synth::Crash},
      {{"coin", false}, Synth::Coin},            {{"menu_music", true}, Synth::MenuMusic},
      {{"race_music", true}, Synth::RaceMusic},
  };
  return recipes;
}

}  // namespace

std::shared_ptr<const AudioClip> SoundBank::Get(std::string_view name) {
  static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> built;
  if (auto it = built.find(name); it != built.end()) return it->second;
  for (const Recipe& r : Recipes()) {
    if (r.entry.name != name) continue;
    auto clip = AudioClip::FromFloats(std::string(name), r.make(), Synth::kSampleRate);
    built.emplace(std::string(name), clip);
    return clip;
  }
  Log("SoundBank: no clip named '" + std::string(name) + "'");
  return nullptr;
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
