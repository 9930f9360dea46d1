// A static box collider, kept out of the portrait program's own file because
// the physics and render layers each define a Bounds.
#pragma once

#include <glm/glm.hpp>

namespace tf {
class GameObject;
void AddSolidBox(GameObject& object, const glm::vec3& size);
}  // namespace tf
