// The scene's audio manager: owns the user-interface, effect and music
// sources, applies the stored sound and music choices ("soundon",
// "musicon", inverted: 1 = off) and volumes ("gamesound", "gamemusic") to
// them and to the settings widgets, and offers the volume and click
// operations the sliders and buttons are bound to. Every start stores both
// volumes as 0.2. The sound volume also sets the mixer's engines-and-effects
// bus, so the trucks follow it. The managers store the toggles themselves
// and change soundcheck; effects play only while soundcheck is set.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class AudioClip;
class AudioSource;
class Slider;
class Toggle;

class AudioManager final : public Component {
 public:
  Ref<AudioSource> audioplay;                                   // clicks; its volume is the sound volume
  Ref<AudioSource> audioeff;                                    // effect sounds, same volume as audioplay
  Ref<AudioSource> BG_mainmenu;                                 // background music
  std::vector<std::shared_ptr<const AudioClip>> Music_gameply;  // the first one plays
  std::vector<std::shared_ptr<const AudioClip>> Aclip;          // element 1 is the click
  bool soundcheck = true;                                       // sound effects on
  Ref<Toggle> soundbtn, musicbtn;
  Ref<Slider> soundsld, musicsld;
  Component* Gm = nullptr;  // the level manager, set by its start

  void Start() override;

  void Checksound();
  void Set_bgvolume(float vol);
  void Set_Sound(float vol);
  void Smallclip_Sound();
  // The level managers' sound and music toggles: store the choice
  // ("soundon" / "musicon", inverted), show the volume slider only while on,
  // and switch the effects (with a click) or the music.
  void SoundToggled(bool on, Slider* volume);
  void MusicToggled(bool on, Slider* volume);

 private:
  void ApplyMusicChoice();
  void ApplySoundChoice();
  void ApplyVolumes();
};

}  // namespace tf
