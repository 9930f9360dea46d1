// What a component that shows text offers to components that fill it (the
// right-to-left shaping component, automation's expect-text): the UI label,
// the floating 3D label and the text-entry field implement it.
#pragma once

#include <string>

#include "platform/text/TextShaper.h"

namespace tf {

class TextLabel {
 public:
  virtual ~TextLabel() = default;
  virtual const std::string& text() const = 0;
  virtual void SetText(std::string text) = 0;
  // Base direction of the label's paragraphs (Auto: from the first strong letter).
  virtual void SetDirection(TextDirection direction) = 0;
};

}  // namespace tf
