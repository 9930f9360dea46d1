// An on/off switch. A click flips it; setting isOn from code raises
// onValueChanged too (when it changes). The graphic object (a check mark)
// is shown while on.
#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tf {

class GameObject;

class Toggle final : public Selectable {
 public:
  Ref<GameObject> graphic;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Start() override;

 protected:
  void OnRelease(glm::vec2 position, bool inside, bool last) override;

 private:
  void ShowGraphic();

  bool isOn_ = false;
};

}  // namespace tf
