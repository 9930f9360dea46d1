/*
 * Carries out the garage's settings and moves its camera. Most setters store the choice in
 * PlayerPrefs and update the matching widgets, while SetController, ApplyStoredQuality,
 * ShowLanguage and ShowProfile bring stored values back to the screen. The camera works in two
 * steps: Animindex picks a view point, then Update glides towards it frame by frame. `menu` must
 * be set before the sound, banner and reward methods run, since they reach the audio and ad
 * objects through it.
 */
#include "menu/MenuSettings.h"

#include <algorithm>

#include "ads/AdsCallerManager.h"
#include "ads/RectangleBannerAd_aa.h"
#include "gameplay/CustomAnalytics.h"
#include "menu/MainMenuManager.h"
#include "menu/RampRotation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/QualitySettings.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/AudioManager.h"
#include "presentation/Languages.h"

namespace tf {
namespace {

constexpr int kOnScreenButtons = 2;
constexpr int kControllerCount = 3;
constexpr int kBannerMemoryMB = 1024;  // banners only above this
// The player's own graphics choice; absent: the device's pick stands.
constexpr const char* kQualityKey = "graphicsQuality";

void Show(const Ref<GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

}  // namespace

// Counts lead bytes and skips continuation bytes, so it expects well-formed UTF-8. A two-byte "é"
// counts 1 and a four-byte emoji counts 2, so four such emoji fill the limit of 8.
int MenuSettings::NameLength(std::string_view utf8) {
  int units = 0;
  for (unsigned char byte : utf8) {
    if ((byte & 0xC0) == 0x80) continue;  // continuation byte
    units += byte >= 0xF0 ? 2 : 1;        // beyond the basic plane: a surrogate pair
  }
  return units;
}

void MenuSettings::CheckSound() {
  if (menu->AManager) menu->AManager->Checksound();
}

void MenuSettings::SoundBtn() {
  AudioManager* audio = menu->AManager.get();
  if (!audio || !audio->soundbtn) return;
  const bool on = audio->soundbtn->isOn();
  if (on && audio->audioplay && audio->Aclip.size() > 1) {
    audio->audioplay->SetClip(audio->Aclip[1]);
    audio->audioplay->Play();
  }
  PlayerPrefs::SetInt("soundon", on ? 0 : 1);  // inverted: 1 = off
  // soundcheck holds the plain state, the opposite of the stored number.
  audio->soundcheck = on;
}

void MenuSettings::Music_Btn() {
  AudioManager* audio = menu->AManager.get();
  if (!audio || !audio->musicbtn) return;
  const bool on = audio->musicbtn->isOn();
  // Inverted like "soundon", and stored before the source is tested, so the choice is kept even
  // when there is no music source.
  PlayerPrefs::SetInt("musicon", on ? 0 : 1);
  if (!audio->BG_mainmenu) return;
  if (on)
    audio->BG_mainmenu->Play();
  else
    audio->BG_mainmenu->Stop();
}

void MenuSettings::Smallclip_Sound() {
  if (menu->AManager) menu->AManager->Smallclip_Sound();
}

// Sets the sprite of every button, so the earlier choice is cleared as well. A `chosen` outside
// the list leaves them all off.
void MenuSettings::Highlight(std::vector<Ref<Image>>& buttons, int chosen, const Sprite& on, const Sprite& off) {
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->sprite = static_cast<int>(i) == chosen ? on : off;
}

void MenuSettings::SetController() {
  // Asks for the key itself, because 0 is a valid scheme and could not mark a missing choice.
  if (!PlayerPrefs::HasKey("controller")) PlayerPrefs::SetInt("controller", kOnScreenButtons);
  int stored = PlayerPrefs::GetInt("controller");
  if (stored < 0 || stored >= kControllerCount) {
    Log("Garage: stored controller " + std::to_string(stored) + " is not a steering scheme; on-screen buttons used");
    stored = kOnScreenButtons;
  }
  // Also writes the value back, so a bad entry is repaired: a stored 5 becomes 2 and is not logged
  // at the next start.
  controllerSetting(stored);
}

void MenuSettings::controllerSetting(int i) {
  PlayerPrefs::SetInt("controller", i);
  Highlight(controllerBtns, i, controllerSelect, controller_DeSelect);
}

void MenuSettings::GraphicQuality(int sprite) {
  Highlight(graphicQualityBtn, sprite, graphicBtn_Select, graphicBtn_DeSelect);
  QualitySettings::SetQualityLevel(sprite);
  // Stores the level read back from QualitySettings, the one really in force, instead of the
  // number asked for.
  PlayerPrefs::SetInt(kQualityKey, QualitySettings::GetQualityLevel());
}

void MenuSettings::ApplyStoredQuality() {
  if (PlayerPrefs::HasKey(kQualityKey)) QualitySettings::SetQualityLevel(PlayerPrefs::GetInt(kQualityKey));
  // Highlights the level in force, so with no stored choice the device's pick is the one marked.
  Highlight(graphicQualityBtn, QualitySettings::GetQualityLevel(), graphicBtn_Select, graphicBtn_DeSelect);
}

void MenuSettings::SetLanguage(int i) {
  if (i < 0 || i >= Languages::kCount) return;
  PlayerPrefs::SetInt("language", i);
  // Runs after the store, because the highlight follows Languages::current(). The callback comes
  // last, when the new choice is already in place.
  ShowLanguage();
  if (onLanguageChanged) onLanguageChanged();
}

void MenuSettings::ShowLanguage() {
  Highlight(languageBtns, Languages::current(), graphicBtn_Select, graphicBtn_DeSelect);
}

void MenuSettings::PlayerNameSlt() {
  const std::string typed = namePlayer ? namePlayer->text() : "";
  // A name that is too long stores nothing and leaves the profile panel open with the error
  // showing.
  if (NameLength(typed) > kNameLimit) {
    Show(playernameError, true);
    return;
  }
  {
    // Groups the name and its "set" flag in one transaction, which ends with this block, before
    // the widgets change.
    PrefsTransaction name;
    PlayerPrefs::SetString("playername", typed);
    PlayerPrefs::SetInt("playersetname", 1);
  }
  if (playernameui) playernameui->SetText(typed);
  Show(playerProfile, false);
  // Keeps the flag in step with the closed panel; otherwise the next plyrprofile call would hide
  // it again instead of opening it.
  isShowing = false;
}

void MenuSettings::playerNameSkip() {
  Show(playernameError, false);
  if (namePlayer && NameLength(namePlayer->text()) > kNameLimit) namePlayer->SetText("");
}

void MenuSettings::SetplyIMG(int imgone) {
  if (imgone < 0 || imgone >= static_cast<int>(PlayerImg.size())) return;
  PlayerPrefs::SetInt("playerimg", imgone);
  if (Player_Img) Player_Img->sprite = PlayerImg[static_cast<size_t>(imgone)];
}

void MenuSettings::ShowProfile() {
  std::string name = PlayerPrefs::GetString("playername");
  if (NameLength(name) > kNameLimit) {
    Log("Garage: the stored player name is longer than 8 characters; shown cut to 8");
    std::string cut;
    for (size_t i = 0; i < name.size(); ++i) {
      // Stops only at a byte that starts a character, so none is cut in half. Seven letters and an
      // emoji make 7 + 2 = 9 units: the emoji is dropped whole and seven letters remain. The
      // stored name is not changed.
      if (NameLength(cut + name[i]) > kNameLimit && (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) break;
      cut += name[i];
    }
    name = cut;
  }
  if (playernameui) playernameui->SetText(name);
  if (namePlayer) namePlayer->SetText(name);
  int avatar = PlayerPrefs::GetInt("playerimg");
  if (avatar < 0 || avatar >= static_cast<int>(PlayerImg.size())) {
    Log("Garage: stored playerimg " + std::to_string(avatar) + " is not an avatar; the first one is shown");
    avatar = 0;
  }
  // The fallback index 0 needs at least one avatar, hence the test for an empty list.
  if (Player_Img && !PlayerImg.empty()) Player_Img->sprite = PlayerImg[static_cast<size_t>(avatar)];
}

void MenuSettings::plyrprofile() {
  isShowing = !isShowing;
  Show(playerProfile, isShowing);
}

void MenuSettings::CarUpgrade() {
  isShowing = !isShowing;
  Show(upGrade, isShowing);
}

void MenuSettings::Animindex(int i) {
  camAnim = i;
  CamMove = true;
}

// Weapon view points are tested first, so Campos_weapon must hold no more than 11 entries, or code
// 11 would stop meaning the main view. An unknown code gives null and the camera stays where it
// is.
GameObject* MenuSettings::GlideTarget() const {
  if (camAnim >= 0 && camAnim < static_cast<int>(Campos_weapon.size()))
    return Campos_weapon[static_cast<size_t>(camAnim)].get();
  if (camAnim == kMainView) return CamMainPos.get();
  if (camAnim == kTyreView) return TyrePos.get();
  return nullptr;
}

// p <- p + (target - p) * c with c = frame time x 5 within 0..1: a frame of
// 0.2 s or longer lands on the target.
void MenuSettings::GlideStep(GameObject& target) {
  if (!Camera_) return;
  const float c = std::clamp(Time::deltaTime() * kGlideRate, 0.0f, 1.0f);
  const glm::vec3 p = Camera_->transform().position();
  // At c = 1 the target position is used as it is, so rounding cannot leave the camera slightly
  // off.
  Camera_->transform().SetPosition(c >= 1.0f ? target.transform().position()
                                             : p + (target.transform().position() - p) * c);
}

// CamMove stays set after arrival, so the camera keeps following a target that moves.
void MenuSettings::Update() {
  if (!CamMove) return;
  if (GameObject* target = GlideTarget()) GlideStep(*target);
}

// Stops the glide in Update and takes a single step towards the main view, so a full glide needs
// repeated calls.
void MenuSettings::CamPos() {
  CamMove = false;
  if (CamMainPos) GlideStep(*CamMainPos);
}

void MenuSettings::StopRampRot() {
  if (RampRotation* ramp = rampRot ? rampRot->GetComponent<RampRotation>() : nullptr) ramp->SetEnabled(false);
}

void MenuSettings::StartRampRot() {
  if (RampRotation* ramp = rampRot ? rampRot->GetComponent<RampRotation>() : nullptr) ramp->SetEnabled(true);
}

void MenuSettings::RateUS() { Device::OpenURL(OutsideLink::StorePage); }
void MenuSettings::Social() { Device::OpenURL(OutsideLink::SocialPage); }
void MenuSettings::privacyPolicy_yesClicked() { Device::OpenURL(OutsideLink::PrivacyPage); }
void MenuSettings::Firebaseevent(const std::string& msg) { CustomAnalytics::eventMessage(msg); }

// Exactly 1024 MB is not enough. The hide calls use the same test as the requests.
bool MenuSettings::BannersAllowed() const { return Device::memoryMB() > kBannerMemoryMB && menu->adcaller; }

void MenuSettings::RequestBanner() {
  if (BannersAllowed()) menu->adcaller->RequestBanner();
}
void MenuSettings::RequestAdptivebanner2() {
  if (BannersAllowed()) menu->adcaller->RequestAdaptiveBanner2();
}
void MenuSettings::HideAdaptiveBanner2() {
  if (BannersAllowed()) menu->adcaller->HideAdpativeBanner2();
}
void MenuSettings::RequestAdaptiveBanner3() {
  if (BannersAllowed()) menu->adcaller->RequestAdaptiveBanner3();
}
void MenuSettings::HideAdaptiveBanner3() {
  if (BannersAllowed()) menu->adcaller->HideAdpativeBanner3();
}
void MenuSettings::RequestRectBanner() {
  // Repeats the memory test because this banner depends on rectBanner, not on adcaller.
  if (Device::memoryMB() > kBannerMemoryMB && menu->rectBanner) menu->rectBanner->RequestBanner();
}

// Adds no coins itself: it notes the amount for the ad caller and sets the stored flag.
void MenuSettings::RewardCoins(int i) {
  if (menu->adcaller) menu->adcaller->rewardcount = i;
  PlayerPrefs::SetInt("RewardAdCallDB", 1);
}

}  // namespace tf
