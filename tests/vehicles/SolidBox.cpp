/*
 * Gives an object a box collider of the given size.
 */
#include "SolidBox.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace tf {
void AddSolidBox(GameObject& object, const glm::vec3& size) { object.AddComponent<BoxCollider>()->SetSize(size); }
}  // namespace tf
