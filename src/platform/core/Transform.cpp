/*
 * Keeps local position, rotation and scale as the source values and derives world values from them
 * through the parent chain. World setters convert into the parent's space and go through the local
 * setters, which call MarkChanged to dirty the whole subtree. localToWorldMatrix rebuilds a matrix
 * only when it is read while dirty, refreshing its parent first. SetParent relinks both sides of
 * the hierarchy, and the look, move and point helpers build on these reads and setters.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"

namespace tf {
namespace {

// fmod keeps the sign of its input, so -30 stays -30 and the add makes it 330. A tiny negative
// such as -0.00001 rounds to 360 in the add, and the snap brings it back into [0, 360).
float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // Snap values that are 360 only through rounding.
  if (d >= 359.9999f) d = 0.0f;
  return d;
}

// Divides each basis column by its length to strip scale, since quat_cast expects a pure rotation.
// A zero-length column is left alone to avoid dividing by zero.
glm::quat RotationFromMatrix(const glm::mat4& m) {
  glm::mat3 r(m);
  for (int i = 0; i < 3; ++i) {
    float len = glm::length(r[i]);
    if (len > 0.0f) r[i] /= len;
  }
  return glm::normalize(glm::quat_cast(r));
}

}  // namespace

// Quaternion products apply right to left: Z first, then X, then Y. QuatToEuler undoes exactly
// this order, so the two must change together.
glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
  glm::vec3 r = glm::radians(degrees);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
  // Matrix M = Ry * Rx * Rz; glm indexes [column][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // In this order m[2][1] is -sin(x). Rounding can push it just past 1, where asin would return
  // NaN, hence the clamp.
  float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // At x = ±90 degrees Y and Z turn about the same axis, so only their combination can be
    // recovered. Z is fixed at 0 and Y takes it all: 90, 50, 20 comes back as 90, 30, 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

// Descends even into children that are already dirty, because their change stamps must still grow.
void Transform::MarkChanged() {
  worldDirty_ = true;
  ++changeStamp_;
  for (Transform* c : children_) c->MarkChanged();
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    // The recursive call refreshes a dirty parent first, so the product never uses a stale parent
    // matrix.
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
  // Composes the rotations rather than decomposing the world matrix, so scale along the chain has
  // no effect.
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
  SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world);
}

void Transform::SetPositionAndRotation(const glm::vec3& world, const glm::quat& rot) {
  SetPosition(world);
  SetRotation(rot);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  MarkChanged();
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkChanged();
}

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  glm::vec3 dir = worldTarget - position();
  // Without a distance there is no direction to normalize, so the rotation stays. The limit is on
  // the squared length, about 1e-6 units.
  if (glm::dot(dir, dir) < 1e-12f) return;
  glm::vec3 f = glm::normalize(dir);
  glm::vec3 r = glm::cross(worldUp, f);
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up or down
  r = glm::normalize(r);
  // Completes the basis: with f = +Z and worldUp = +Y, r is +X and u is +Y, which is the identity
  // rotation.
  glm::vec3 u = glm::cross(f, r);
  SetRotation(glm::normalize(glm::quat_cast(glm::mat3(r, u, f))));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.position(), worldUp); }

void Transform::Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }

// Multiplying on the right turns about the transform's own axes; on the left it would turn about
// the parent's.
void Transform::Rotate(const glm::vec3& localDegrees) { SetLocalRotation(localRotation_ * EulerToQuat(localDegrees)); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // Copied, not held by reference, because the pose must be captured before the links change.
  glm::mat4 world = localToWorldMatrix();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    glm::mat4 local = parent_ ? parent_->worldToLocalMatrix() * world : world;
    localPosition_ = glm::vec3(local[3]);
    localRotation_ = RotationFromMatrix(local);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Column lengths of the old world matrix are its scale per axis. A world scale of 6 under a
    // parent scale of 2 leaves a local scale of 3.
    glm::vec3 worldScale(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                         glm::length(glm::vec3(world[2])));
    localScale_ = worldScale / parentScale;
  }
  // Needed even when the local values are kept, since a new parent alone changes the world
  // matrices of the subtree. The owner is told afterwards, once links and pose are settled.
  MarkChanged();
  owner_->OnParentChanged();
}

void Transform::DetachForDestroy() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  // Checked before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Resolves one name per pass among direct children only. The first child with a matching name is
// taken, without going back to a later sibling of the same name if the rest of the path fails. An
// empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      if (c->gameObject().name() == name) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

void Transform::CollectHierarchy(std::vector<Transform*>& out) const {
  out.push_back(const_cast<Transform*>(this));
  for (Transform* c : children_) c->CollectHierarchy(out);
}

std::vector<Transform*> Transform::GetHierarchy() const {
  std::vector<Transform*> out;
  CollectHierarchy(out);
  return out;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Uses rotation alone, so position and scale do not affect the result.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

}  // namespace tf
