// Position, rotation and scale of a game object in a parent-child hierarchy.
// The world is left-handed like the content is authored: +X right, +Y up,
// +Z forward; Euler angles are degrees, applied Z, then X, then Y.
// World matrices are cached and recomputed lazily after a change.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace tf {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  void SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);

  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;

  // Turns so that forward points at the target and up leans towards worldUp.
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
  void LookAt(const Transform& target, const glm::vec3& worldUp = {0, 1, 0});
  // Moves by a world-space offset.
  void Translate(const glm::vec3& worldOffset);
  // Turns by Euler degrees about the local axes.
  void Rotate(const glm::vec3& localDegrees);

  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  // This transform and every descendant, depth first, each parent before its children.
  std::vector<Transform*> GetHierarchy() const;
  bool IsChildOf(const Transform& ancestor) const;

  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  // Grows on every change of this transform or of an ancestor; lets the
  // physics and render layers notice that game code moved something.
  std::uint64_t changeStamp() const { return changeStamp_; }

  // Euler degrees (Z, X, Y order) to a rotation and back; angles in [0, 360).
  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& q);

 private:
  friend class Engine;
  // Leaves the parent without any activation callbacks (the object is being destroyed).
  void DetachForDestroy();
  void MarkChanged();
  void CollectHierarchy(std::vector<Transform*>& out) const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
  std::uint64_t changeStamp_ = 0;
};

}  // namespace tf
