// What OnCollisionEnter receives: the other body and the contact points of
// the step in which the two first touched, seen from the receiving side.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace tf {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
  glm::vec3 point{0.0f};
  // Points from the other collider towards this one.
  glm::vec3 normal{0.0f};
  // Negative while the shapes overlap.
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  // The other side.
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // null for a static collider
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  std::vector<ContactPoint> contacts;
  // Velocity of the other side relative to this one at the first contact,
  // taken before the step resolved the impact.
  glm::vec3 relativeVelocity{0.0f};
  // Closing speed along the contact normal (m/s, >= 0), the largest over the contacts.
  float impactSpeed = 0.0f;
};

}  // namespace tf
