// The race screen's menus and panels: the first-run steering prompt, the
// pause menu with its sound and steering tabs, the celebration, the result
// screen (placing, name, time, level price, skill bonus, total, cash and the
// next / restart / menu / free-coins buttons), the level-lost panel, the
// second-truck notice, the rate-us panel and the loading picture. Every
// widget goes into the level manager's field of its name; buttons call its
// operations.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Object.h"

namespace tf {

class AudioManager;
class Button;
class GameObject;
class Text;
class GManger;
class Image;
class Slider;
class Toggle;

struct PauseMenuActions {
  std::function<void(int)> changeTab;  // 0 sound, 1 steering
  std::function<void()> menu, restart, resume;
};

struct PauseMenu {
  GameObject* layer = nullptr;  // "_PauseMenu", hidden
  GameObject* soundPage = nullptr;
  GameObject* steeringPage = nullptr;
  std::vector<Image*> tabs;  // "pausemenuImg0", "pausemenuImg1"
};

struct SoundSwitches {
  Toggle* sound = nullptr;
  Slider* soundVolume = nullptr;
  Toggle* music = nullptr;
  Slider* musicVolume = nullptr;
};

// `sceneName`: the gameplay scene the restart button reloads.
void BuildRaceScreens(GameObject& screen, GManger& gm, AudioManager& audio, const std::string& sceneName);
// The loading picture ("splashScreen", hidden), on its own canvas above everything.
GameObject* BuildLoadingPicture(GameObject& root);
// The pause menu of a level scene: its sound and steering tabs with their
// (empty) pages, and the menu, restart and resume buttons.
PauseMenu BuildPauseMenuFrame(GameObject& screen, const PauseMenuActions& actions);
// A dimmed full-screen layer `name` with a centred, titled panel; returns the panel.
GameObject& BuildDialog(const std::string& name, GameObject& parent, glm::vec2 size, const std::string& title);
// A steering scheme's button with its icons and caption, by the race
// scene's numbering: 0 tilt, 1 steering wheel, 2 on-screen buttons.
Button* BuildSchemeButton(const std::string& name, GameObject& parent, float x, int scheme);
// A caption on the left and its value label `field` on the right, at y.
void BuildRewardRow(GameObject& parent, float y, const char* caption, const char* field, Ref<Text>& value,
                    glm::vec4 colour);
// The hidden celebration layer ("danceAnim") with its trophy and caption.
GameObject* BuildCelebration(GameObject& screen, const std::string& caption);
// The hidden rate-us dialog ("rateUs"): "Ratenow" calls rateNow, "rateUsClose" hides it.
GameObject* BuildRatePrompt(GameObject& screen, std::function<void()> rateNow);
// The sound and music switches ("soundbtn", "musicbtn") with their volume
// sliders ("soundsld", "musicsld"), given to the audio manager; the sliders
// set its volumes and the switches call onSound / onMusic.
SoundSwitches BuildSoundSwitches(GameObject& page, AudioManager& audio, std::function<void()> onSound,
                                 std::function<void()> onMusic);

}  // namespace tf
