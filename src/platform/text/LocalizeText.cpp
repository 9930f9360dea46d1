/*
 * Looks up the label on its own object at each call, then pushes direction and text into it.
 */
#include "platform/text/LocalizeText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/text/TextLabel.h"

namespace tf {

// The first TextLabel in component order wins.
TextLabel* LocalizeText::Label() const {
  for (const auto& c : gameObject().components())
    if (auto* label = dynamic_cast<TextLabel*>(c.get())) return label;
  return nullptr;
}

void LocalizeText::Refresh() {
  TextLabel* label = Label();
  if (!label) {
    Log("LocalizeText on '" + gameObject().name() + "': no text label on the object to write into");
    return;
  }
  label->SetDirection(TextDirection::RightToLeft);
  label->SetText(sourceText_);
}

// Only the direction is undone; the text written by Refresh stays.
void LocalizeText::OnDisable() {
  if (TextLabel* label = Label()) label->SetDirection(TextDirection::Auto);
}

}  // namespace tf
