// Fills a label with its fixed text in the player's language each time the
// label's object becomes active, so a language chosen in the settings shows
// on every panel opened and every scene loaded afterwards. The
// right-to-left language goes through the object's shaping component (letter
// joining, right-to-left order); every other language goes straight into the
// label and the shaping component is switched off.
//
// Scene builders: `Localization::Attach(*label, "label_id")` adds the
// shaping component and a Localization holding that id's texts from
// data/texts/*.json. Changing texts (alerts, status lines) use
// `Localization::Show(*label, texts)` or `Show(*label, "label_id", tail)` with
// the same rule.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/text/LocalizeText.h"
#include "platform/text/TextLabel.h"

namespace tf {

class Localization : public Component {
 public:
  TextLabel* targetText = nullptr;
  std::vector<std::string> languages;    // one per language index
  LocalizeText* localizeText = nullptr;  // taken from the object on enable

  void OnEnable() override;

  // Puts texts[current language] into the label by the language rule. The
  // label's object gets a shaping component when it has none.
  template <class Label>
  requires std::derived_from<Label, Component> && std::derived_from<Label, TextLabel>
  static void Show(Label& label, const std::vector<std::string>& texts) { Show(label.gameObject(), label, texts); }

  // The same for a catalog label id whose texts lead a changing part
  // ("Laps:" + "2/3"): each language's text of `labelId` followed by `tail`.
  template <class Label>
  requires std::derived_from<Label, Component> && std::derived_from<Label, TextLabel>
  static void Show(Label& label, std::string_view labelId, const std::string& tail) {
    Show(label.gameObject(), label, WithTail(labelId, tail));
  }

  // Makes `label` a localized label showing `labelId` of the shared text
  // catalog; returns the new component.
  template <class Label>
  requires std::derived_from<Label, Component> && std::derived_from<Label, TextLabel>
  static Localization& Attach(Label& label, std::string_view labelId) {
    return Attach(label.gameObject(), label, labelId);
  }

 private:
  static void Show(GameObject& object, TextLabel& label, const std::vector<std::string>& texts);
  static std::vector<std::string> WithTail(std::string_view labelId, const std::string& tail);
  static void Apply(TextLabel& label, LocalizeText& shaping, const std::vector<std::string>& texts);
  static Localization& Attach(GameObject& object, TextLabel& label, std::string_view labelId);
};

}  // namespace tf
