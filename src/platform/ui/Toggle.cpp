#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"

namespace tf {

void Toggle::Awake() {
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (GameObject* g = graphic.get()) g->SetActive(isOn_);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::OnRelease(glm::vec2 /*position*/, bool inside, bool last) {
  if (inside && last) SetIsOn(!isOn_);
}

}  // namespace tf
