// The consent screen. On the first run it asks once whether ads may be
// personalised ("npa": 0 yes, 1 no) and remembers that it asked
// ("SetGDPRonce"); on later runs it goes straight on. Either way it leaves
// through the loading panel with the busy indicator turning, and starts
// loading the menu (scene index 1) 3 s of game time later; the menu stops
// the indicator when it starts.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tf {

class GDPRScript : public Component {
 public:
  Ref<GameObject> Loading;     // shown while the next scene loads
  Ref<GameObject> GDPR_Popup;  // the question with accept, decline and privacy-policy buttons

  void Awake() override;
  void Start() override;

  // Bound to the popup's buttons.
  void OnUserClickAccept();
  void OnUserClickCancel();
  void OnUserClickPrivacyPolicy();

  static constexpr int kMenuSceneIndex = 1;
  static constexpr float kLeaveDelaySeconds = 3.0f;

 private:
  void Answer(int npa);
  Routine Load();
  Routine LoadNewScene();
};

}  // namespace tf
