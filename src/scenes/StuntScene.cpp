#include <string>

#include "platform/core/GameObject.h"
#include "presentation/CannotStartNotice.h"
#include "scenes/Scenes.h"

namespace tf {

// Only the scene's root for now; its content is built here as it arrives.
// Until then the player is told so and led back to the menu.
void BuildStuntScene() {
  GameObject::Create(std::string(kStuntScene));
  CannotStartNotice::Show("the stunt levels are not in this version yet");
}

}  // namespace tf
