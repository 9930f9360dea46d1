// The right-to-left shaping component: sits on a label's object and holds
// the label's text in the right-to-left language. Refresh() hands the source
// text to the label with a right-to-left base direction; the label's text
// engine then joins the letters (HarfBuzz) and orders them (FriBidi) when it
// draws, so the label keeps the logical text that scripts compare against.
// Disabling the component gives the label back its automatic direction.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace tf {

class TextLabel;

class LocalizeText : public Component {
 public:
  const std::string& sourceText() const { return sourceText_; }
  void SetSourceText(std::string text) { sourceText_ = std::move(text); }
  // Writes the source text into the label on the same object.
  void Refresh();

  void OnDisable() override;

 private:
  TextLabel* Label() const;

  std::string sourceText_;
};

}  // namespace tf
