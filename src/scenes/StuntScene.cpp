#include <string>

#include "platform/core/GameObject.h"
#include "scenes/Scenes.h"

namespace tf {

// Only the scene's root for now; its content is built here as it arrives.
void BuildStuntScene() { GameObject::Create(std::string(kStuntScene)); }

}  // namespace tf
