/*
 * Chooses one text from a list by the current language and puts it into a label, either directly
 * or through the shaping component. OnEnable, Show and Attach lead to the same Apply step, so
 * fixed and changing texts follow one rule. The language is read anew on each Apply, which is why
 * a change shows the next time a label is enabled or filled.
 */
#include "presentation/Localization.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "presentation/Languages.h"
#include "presentation/TextCatalog.h"

namespace tf {
namespace {

// Reuses the object's shaping component if it has one, so repeated calls do not stack up several.
LocalizeText& ShapingOn(GameObject& object) {
  if (auto* shaping = object.GetComponent<LocalizeText>()) return *shaping;
  return *object.AddComponent<LocalizeText>();
}

}  // namespace

void Localization::OnEnable() {
  localizeText = &ShapingOn(gameObject());
  if (!targetText) {
    Log("Localization on '" + gameObject().name() + "': no label to fill");
    return;
  }
  Apply(*targetText, *localizeText, languages);
}

void Localization::Show(GameObject& object, TextLabel& label, const std::vector<std::string>& texts) {
  Apply(label, ShapingOn(object), texts);
}

std::vector<std::string> Localization::WithTail(std::string_view labelId, const std::string& tail) {
  // Works on a copy, so the tail never gets into the shared catalog.
  std::vector<std::string> texts = TextCatalog::Shared().Get(labelId);
  for (std::string& text : texts) text += tail;
  return texts;
}

void Localization::Apply(TextLabel& label, LocalizeText& shaping, const std::vector<std::string>& texts) {
  const int language = Languages::current();
  // A short list is logged and falls back to its first text: language 3 with two texts shows text
  // 0. An empty list leaves the label as it was.
  if (language >= static_cast<int>(texts.size())) {
    Log("Localization: no text for language " + std::to_string(language) + " (" +
        std::string(Languages::Get(language).englishName) + ")" +
        (texts.empty() ? std::string() : ": \"" + texts[0] + "\""));
    if (texts.empty()) return;
  }
  const std::string& text = texts[language < static_cast<int>(texts.size()) ? language : 0];
  if (language == Languages::kRightToLeft) {
    shaping.SetEnabled(true);
    shaping.SetSourceText(text);
    shaping.Refresh();
  } else {
    label.SetText(text);
    // Switched off so that shaping left over from the right-to-left language does not act on this
    // text.
    shaping.SetEnabled(false);
  }
}

Localization& Localization::Attach(GameObject& object, TextLabel& label, std::string_view labelId) {
  // A build scope holds OnEnable back until the fields are set, also when
  // called outside a scene build.
  Engine& engine = Engine::Get();
  engine.BeginBuild();
  ShapingOn(object);
  auto* localization = object.AddComponent<Localization>();
  localization->targetText = &label;
  localization->languages = TextCatalog::Shared().Get(labelId);
  // The fields must be complete by now, since OnEnable reads both the label and the texts.
  engine.EndBuild();
  return *localization;
}

}  // namespace tf
