/*
 * Moves sound and music settings between the stored preferences, the audio sources and the
 * settings widgets. Checksound goes from store to scene, while the volume setters and the toggle
 * handlers go from the player's input to the sources and back into the store. References to
 * sources and widgets are checked before use, so a scene may leave some empty. The soundcheck flag
 * links the two directions: it is set from the store or a toggle and read before a click is
 * played.
 */
#include "presentation/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace tf {
namespace {

constexpr float kStartVolume = 0.2f;

void ShowSlider(const Ref<Slider>& slider, bool shown) {
  if (slider) slider->gameObject().SetActive(shown);
}

// The trucks' engines and effects follow the sound volume as the interface does.
void SetEffectsVolume(float volume) {
  // Without a current audio system the bus volume is skipped.
  if (AudioSystem* system = AudioSystem::Current()) system->SetBusVolume(AudioBus::Effects, volume);
}

}  // namespace

// Only the stored values change here; the sources and sliders take them up when Checksound runs.
void AudioManager::Start() {
  PlayerPrefs::SetFloat("gamesound", kStartVolume);
  PlayerPrefs::SetFloat("gamemusic", kStartVolume);
}

// The clip is set before the music choice is applied, because that step may call Play and must
// start the right track.
void AudioManager::Checksound() {
  if (BG_mainmenu && !Music_gameply.empty()) BG_mainmenu->SetClip(Music_gameply[0]);
  ApplyMusicChoice();
  ApplySoundChoice();
  ApplyVolumes();
}

void AudioManager::ApplyMusicChoice() {
  int musicon = PlayerPrefs::GetInt("musicon");  // inverted: 1 = off
  // Any other stored value leaves the source, slider and toggle as they are.
  if (musicon != 0 && musicon != 1) return;
  bool on = musicon == 0;
  ShowSlider(musicsld, on);
  if (BG_mainmenu) {
    if (on)
      BG_mainmenu->Play();
    else
      BG_mainmenu->Stop();
  }
  if (musicbtn) musicbtn->SetIsOn(on);
}

void AudioManager::ApplySoundChoice() {
  int soundon = PlayerPrefs::GetInt("soundon");  // inverted: 1 = off
  if (soundon != 0 && soundon != 1) return;
  bool on = soundon == 0;
  ShowSlider(soundsld, on);
  // Smallclip_Sound checks this flag, so clicks follow the stored choice.
  soundcheck = on;
  if (soundbtn) soundbtn->SetIsOn(on);
}

void AudioManager::ApplyVolumes() {
  // A volume that was never stored counts as full, not silent.
  float music = PlayerPrefs::HasKey("gamemusic") ? PlayerPrefs::GetFloat("gamemusic") : 1.0f;
  float sound = PlayerPrefs::HasKey("gamesound") ? PlayerPrefs::GetFloat("gamesound") : 1.0f;
  // The sliders call Set_bgvolume / Set_Sound through their bindings; the
  // sources are set here as well for a scene that left a slider unbound.
  if (BG_mainmenu) BG_mainmenu->SetVolume(music);
  if (musicsld) musicsld->SetValue(music);
  if (audioplay) audioplay->SetVolume(sound);
  if (audioeff) audioeff->SetVolume(sound);
  SetEffectsVolume(sound);
  if (soundsld) soundsld->SetValue(sound);
}

void AudioManager::Set_bgvolume(float vol) {
  // Without a music source nothing is stored either, because the value saved is the one read back
  // from the source.
  if (!BG_mainmenu) return;
  BG_mainmenu->SetVolume(vol);
  PlayerPrefs::SetFloat("gamemusic", BG_mainmenu->volume());
}

void AudioManager::Set_Sound(float vol) {
  if (audioeff) audioeff->SetVolume(vol);
  // The effects source and the bus follow the slider even when the click source is absent; only
  // storing the value depends on that source.
  SetEffectsVolume(vol);
  if (!audioplay) return;
  audioplay->SetVolume(vol);
  PlayerPrefs::SetFloat("gamesound", audioplay->volume());
}

void AudioManager::Smallclip_Sound() {
  // The click is element 1, so a list of one clip counts as having none.
  if (!soundcheck || !audioplay || Aclip.size() < 2) return;
  audioplay->SetClip(Aclip[1]);
  audioplay->Play();
}

void AudioManager::SoundToggled(bool on, Slider* volume) {
  soundcheck = on;
  if (volume) volume->gameObject().SetActive(on);
  // Switching on is confirmed by a click; switching off plays nothing. The flag is not tested here
  // because it was just set to the same value.
  if (on && audioplay && Aclip.size() > 1) {
    audioplay->SetClip(Aclip[1]);
    audioplay->Play();
  }
  PlayerPrefs::SetInt("soundon", on ? 0 : 1);
}

void AudioManager::MusicToggled(bool on, Slider* volume) {
  if (volume) volume->gameObject().SetActive(on);
  if (BG_mainmenu) {
    if (on)
      BG_mainmenu->Play();
    else
      BG_mainmenu->Stop();
  }
  // Stored even without a music source, so a later Checksound applies the choice.
  PlayerPrefs::SetInt("musicon", on ? 0 : 1);
}

}  // namespace tf
