/*
 * Builds the start-up screen: a painted backdrop, the logo, a consent card and a loading panel on
 * one stretched canvas. The consent script is created first, because the card's buttons capture a
 * reference to it, and it then receives the card and the loading panel. Both are switched off
 * here, so showing them is left to the scripts. The small helpers at the top create an object,
 * shape its rectangle and add its image or text; the larger builders are chains of them.
 */
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParts.h"
#include "presentation/Localization.h"
#include "scenes/Scenes.h"
#include "startup/GDPRScript.h"
#include "startup/PlayservicesChecker.h"
#include "startup/SplashScene.h"
#include "startup/StartupBackdrop.h"

namespace tf {
namespace {

const glm::vec4 kLogo{1.0f, 0.64f, 0.16f, 1.0f};
const glm::vec4 kLogoShadow{0.28f, 0.05f, 0.03f, 0.85f};
const glm::vec4 kCard{0.07f, 0.06f, 0.11f, 0.88f};
const glm::vec4 kTitle{1.0f, 0.96f, 0.9f, 1.0f};
const glm::vec4 kBody{0.86f, 0.85f, 0.9f, 1.0f};
const glm::vec4 kAccent{0.98f, 0.52f, 0.13f, 1.0f};
const glm::vec4 kAcceptText{0.12f, 0.05f, 0.02f, 1.0f};
const glm::vec4 kSecondary{0.22f, 0.22f, 0.3f, 1.0f};
const glm::vec4 kLink{0.62f, 0.82f, 1.0f, 1.0f};

GameObject* Child(const std::string& name, GameObject& parent) { return &CreateUiObject(name, parent); }

// Dereferences without a check, so the object must already have a RectTransform; the builders here
// rely on Child for that.
RectTransform& Rect(GameObject& object) { return *object.GetComponent<RectTransform>(); }

Image& Panel(GameObject& object, glm::vec4 colour, Icon shape = Icon::Panel) {
  return AddSlicedImage(object, colour, shape);
}

// The text gets a child of its own, stretched over the parent. The parent's rectangle therefore
// sets the text area, and one object can carry both a button image and a caption.
Text& Label(GameObject& parent, const std::string& name, float size, glm::vec4 colour) {
  GameObject* object = Child(name, parent);
  Rect(*object).Stretch();
  return AddFittingLabel(*object, size, colour);
}

// A label whose object is named after its text id, so scripts can read it.
Text& LocalizedLabel(GameObject& parent, const char* id, float size, glm::vec4 colour) {
  Text& text = Label(parent, id, size, colour);
  Localization::Attach(text, id);
  return text;
}

// The object is named after the operation it triggers. Caption, placement and click listener are
// left to the caller.
Button& AddButton(GameObject& parent, const std::string& operation, glm::vec4 colour) {
  GameObject* object = Child(operation, parent);
  Panel(*object, colour, Icon::Button);
  return *object->AddComponent<Button>();
}

void BuildBackdrop(GameObject& canvas) {
  GameObject* backdrop = Child("Backdrop", canvas);
  Rect(*backdrop).Stretch();
  auto* image = backdrop->AddComponent<Image>();
  // The casts keep the fraction: 1920 by 1080 gives about 1.78, where integer division would give
  // 1. The value is read once, so the picture keeps the shape the screen had at build time.
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  image->sprite.image = StartupBackdrop::Paint(540, aspect);
  // The backdrop fills the canvas but takes no part in pointer hits.
  image->raycastTarget = false;
}

// Opposite margins get opposite signs, which shifts the box without resizing it: an offset of {6,
// 6} becomes {6, 6, -6, -6}. Every copy has the same size, alignment and lack of wrapping, so the
// shadows match the letters one for one.
void LogoLetters(GameObject& logo, const char* name, glm::vec2 offset, glm::vec4 colour) {
  Text& text = Label(logo, name, 112, colour);
  Rect(text.gameObject()).Stretch({offset.x, offset.y, -offset.x, -offset.y});
  text.SetText("TRAILFIRE");
  text.horizontalAlign = HorizontalAlign::Left;
  text.wrap = false;
}

void BuildLogo(GameObject& canvas) {
  GameObject* logo = Child("Logo", canvas);
  Rect(*logo).Place({0, 0}, {56, 48}, {580, 150});
  // A dark outline and drop shadow under the letters keep them bold on any sky.
  const glm::vec2 under[] = {{-2, -2}, {2, -2}, {-2, 2}, {2, 2}, {6, 6}};
  // The five shadow copies are created before the coloured one, and this order keeps it on top.
  for (glm::vec2 offset : under) LogoLetters(*logo, "LogoShadow", offset, kLogoShadow);
  LogoLetters(*logo, "LogoText", {0, 0}, kLogo);
  GameObject* stripe = Child("LogoStripe", canvas);
  // Stripe and tagline are children of the canvas, not of the logo, so their positions are
  // absolute: the stripe runs from 196 to 202 and the tagline starts at 206. Moving the logo means
  // moving these too.
  Rect(*stripe).Place({0, 0}, {60, 196}, {430, 6});
  stripe->AddComponent<Image>()->color = kAccent;
  GameObject* tagline = Child("Tagline", canvas);
  Rect(*tagline).Place({0, 0}, {60, 206}, {560, 64});
  LocalizedLabel(*tagline, "tagline", 30, kTitle).horizontalAlign = HorizontalAlign::Left;
}

// The rows are placed by hand from the card's top edge: the accept button covers 384 to 484 and
// the lower pair 504 to 588, which leaves 32 of the 620 free. A taller row has to push the later
// ones down.
GameObject* BuildConsentPopup(GameObject& canvas, GDPRScript& consent) {
  GameObject* popup = Child("GDPR_Popup", canvas);
  Rect(*popup).Place({1.0f, 0.5f}, {-40, 0}, {600, 620});
  Panel(*popup, kCard);

  GameObject* title = Child("Title", *popup);
  Rect(*title).Place({0.5f, 0}, {0, 18}, {520, 80});
  LocalizedLabel(*title, "consent_title", 44, kTitle);
  GameObject* stripe = Child("TitleStripe", *popup);
  Rect(*stripe).Place({0.5f, 0}, {0, 98}, {96, 5});
  stripe->AddComponent<Image>()->color = kAccent;

  GameObject* body = Child("Body", *popup);
  Rect(*body).Place({0.5f, 0}, {0, 122}, {520, 240});
  Text& bodyText = LocalizedLabel(*body, "consent_body", 28, kBody);
  bodyText.lineSpacing = 1.15f;

  Button& accept = AddButton(*popup, "OnUserClickAccept", kAccent);
  Rect(accept.gameObject()).Place({0.5f, 0}, {0, 384}, {520, 100});
  LocalizedLabel(accept.gameObject(), "consent_accept", 40, kAcceptText);
  accept.onClick.AddListener([&consent] { consent.OnUserClickAccept(); });

  Button& decline = AddButton(*popup, "OnUserClickCancel", kSecondary);
  // The lower pair shares the width of the button above: 40 to 292 and 308 to 560 on the 600-wide
  // card, with 16 between them.
  Rect(decline.gameObject()).Place({0, 0}, {40, 504}, {252, 84});
  LocalizedLabel(decline.gameObject(), "consent_decline", 30, kTitle);
  decline.onClick.AddListener([&consent] { consent.OnUserClickCancel(); });

  Button& privacy = AddButton(*popup, "OnUserClickPrivacyPolicy", kSecondary);
  Rect(privacy.gameObject()).Place({1, 0}, {-40, 504}, {252, 84});
  Text& privacyText = LocalizedLabel(privacy.gameObject(), "consent_privacy", 26, kLink);
  // Replaces the full stretch set by Label with margins, so the text keeps clear of the button's
  // edges.
  Rect(privacyText.gameObject()).Stretch({12, 6, 12, 6});
  privacy.onClick.AddListener([&consent] { consent.OnUserClickPrivacyPolicy(); });
  return popup;
}

// The loading panel doubles as the splash: the splash counts only while the
// panel shows, so on a first run the menu opens after the consent is answered.
GameObject* BuildLoadingPanel(GameObject& canvas) {
  GameObject* loading = Child("Loading", canvas);
  Rect(*loading).Stretch();
  GameObject* pill = Child("LoadingPill", *loading);
  Rect(*pill).Place({0.5f, 0.5f}, {0, 100}, {300, 76});
  Panel(*pill, kCard);
  LocalizedLabel(*pill, "loading", 30, kTitle);
  // The splash component sits below the panel, so the panel's active state governs it too.
  GameObject::Create("SplashScene", &loading->transform())->AddComponent<SplashScene>();
  loading->SetActive(false);
  return loading;
}

}  // namespace

void BuildStartupScene() {
  GameObject* root = GameObject::Create(std::string(kStartupScene));
  auto* consent = root->AddComponent<GDPRScript>();
  GameObject::Create("PlayservicesChecker", &root->transform())->AddComponent<PlayservicesChecker>();

  GameObject* canvas = Child("StartupCanvas", *root);
  canvas->AddComponent<Canvas>();
  Rect(*canvas).Stretch();
  BuildBackdrop(*canvas);
  BuildLogo(*canvas);
  consent->GDPR_Popup = BuildConsentPopup(*canvas, *consent);
  consent->GDPR_Popup->SetActive(false);
  consent->Loading = BuildLoadingPanel(*canvas);
}

}  // namespace tf
