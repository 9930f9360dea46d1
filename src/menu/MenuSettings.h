// The garage's settings and presentation: sound and music switches and
// volumes, the steering scheme, the graphics quality buttons (they set the
// render quality for real and keep the choice), the interface language, the
// player's name (at most 8 UTF-16 code units) and avatar, the camera glide
// between the garage's view points, the turning ramp, the three outside
// links, banners and the rewarded-coins button. Stored values outside their
// lists ("controller", "playerimg", an overlong "playername" written by
// another program) get a sound fallback and one log line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace tf {

class GameObject;
class Image;
class InputField;
class MainMenuManager;
class Text;

class MenuSettings final : public Component {
 public:
  // The frame step's camera glide.
  void Update() override;

  void CheckSound();
  void SoundBtn();
  void Music_Btn();
  void Smallclip_Sound();
  void SetController();
  void controllerSetting(int i);
  // Highlights button k and applies and stores its quality level.
  void GraphicQuality(int sprite);
  // The stored quality choice, when there is one (start-up, after the device's pick).
  void ApplyStoredQuality();
  void SetLanguage(int i);
  // Highlights the stored language's button (start-up).
  void ShowLanguage();
  void PlayerNameSlt();
  void playerNameSkip();
  void SetplyIMG(int imgone);
  // Shows the stored name and avatar (start-up).
  void ShowProfile();
  void plyrprofile();
  void CarUpgrade();
  void Animindex(int i);
  void CamPos();
  void StopRampRot();
  void StartRampRot();
  void RateUS();
  void Social();
  void privacyPolicy_yesClicked();
  void Firebaseevent(const std::string& msg);
  void RequestBanner();
  void RequestAdptivebanner2();
  void HideAdaptiveBanner2();
  void RequestAdaptiveBanner3();
  void HideAdaptiveBanner3();
  void RequestRectBanner();
  void RewardCoins(int i);

  // UTF-16 code units of a UTF-8 text, as the name limit counts them.
  static int NameLength(std::string_view utf8);
  static constexpr int kNameLimit = 8;
  static constexpr int kGlideRate = 5;  // per second
  // Codes of Animindex beyond the five weapon view points.
  static constexpr int kMainView = 11;
  static constexpr int kTyreView = 22;

  Ref<MainMenuManager> menu;
  int camAnim = 0;
  bool CamMove = false;
  Ref<Text> playernameui;
  Ref<GameObject> playerProfile, playernameError, upGrade;
  Ref<GameObject> rampRot;
  Sprite controllerSelect, controller_DeSelect;
  std::vector<Ref<Image>> controllerBtns;
  Sprite graphicBtn_Select, graphicBtn_DeSelect;
  std::vector<Ref<Image>> graphicQualityBtn;
  std::vector<Ref<Image>> languageBtns;  // highlighted like the graphics buttons
  std::vector<Sprite> PlayerImg;
  Ref<Image> Player_Img;
  bool isShowing = false;
  Ref<InputField> namePlayer;
  Ref<GameObject> CamMainPos, Camera_, TyrePos;
  std::vector<Ref<GameObject>> Campos_weapon;
  // Called after the language changed, so open panels show the new texts.
  std::function<void()> onLanguageChanged;

 private:
  void Highlight(std::vector<Ref<Image>>& buttons, int chosen, const Sprite& on, const Sprite& off);
  GameObject* GlideTarget() const;
  void GlideStep(GameObject& target);
  bool BannersAllowed() const;
};

}  // namespace tf
