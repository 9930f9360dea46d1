// Scene queries and world settings of the running PhysicsSystem. Without one
// the queries hit nothing. Layers are GameObject::layer() values 0..31; a
// layer mask has bit n set to include layer n. Queries see every body placed
// so far, including ones created in this frame; a body whose transform game
// code moved is found at its new place from the next physics step.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

namespace tf {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // null for a static collider
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Transform* transform = nullptr;
};

class Physics {
 public:
  static constexpr std::uint32_t AllLayers = 0xffffffffu;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // Nearest hit along the ray; direction need not be normalised. A ray that
  // starts inside a box, sphere or capsule does not hit it; meshes and
  // terrain are hit from either side. `ignore` skips one body (a vehicle's
  // own chassis under its wheels).
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = Infinity, std::uint32_t layerMask = AllLayers, bool hitTriggers = false,
                      const Rigidbody* ignore = nullptr);
  // Nearest hit of a sphere swept from origin; hit.distance is how far the
  // centre travelled. Triggers, and colliders the sphere overlaps at its
  // origin, are not hit. Keep maxDistance short: the cost
  // grows with the swept volume.
  static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance = Infinity, std::uint32_t layerMask = AllLayers,
                         const Rigidbody* ignore = nullptr);
  // Every collider (triggers included) overlapping the sphere, each once.
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                              std::uint32_t layerMask = AllLayers);

  // Layers a and b stop colliding and stop meeting each other's triggers.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // m/s²; default (0, -9.81, 0).
  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& g);
};

}  // namespace tf
