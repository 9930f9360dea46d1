#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"

namespace tf {

// The graphic is set after the component is added.
void Toggle::Start() { ShowGraphic(); }

void Toggle::ShowGraphic() {
  if (GameObject* g = graphic.get()) g->SetActive(isOn_);
}

void Toggle::SetIsOn(bool on) {
  bool changed = on != isOn_;
  SetIsOnWithoutNotify(on);
  if (changed) onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::OnRelease(glm::vec2 /*position*/, bool inside, bool last) {
  if (inside && last) SetIsOn(!isOn_);
}

}  // namespace tf
