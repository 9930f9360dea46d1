// A named object in the scene: tag, layer, active flag, a Transform and a list
// of components. Created with GameObject::Create; destroyed with tf::Destroy,
// which takes effect at the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace tf {

class GameObject final : public Object {
 public:
  // Creates an active object in the current scene, optionally under a parent.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Sets the layer of this object and all its descendants.
  void SetLayerRecursively(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
    return out;
  }
  // Searches this object, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    for (Transform* t : transform_.GetHierarchy()) {
      GameObject& go = t->gameObject();
      if (!includeInactive && !go.activeInHierarchy()) continue;
      if (T* c = go.GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Transform* t : transform_.GetHierarchy()) {
      GameObject& go = t->gameObject();
      if (!includeInactive && !go.activeInHierarchy()) continue;
      for (T* c : go.GetComponents<T>()) out.push_back(c);
    }
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Serial number in creation order.
  long serial() const { return serial_; }
  bool destroyRequested() const { return destroyRequested_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  friend void DontDestroyOnLoad(GameObject* object);

  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void OnParentChanged();
  void RefreshActiveInHierarchy();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool persistent_ = false;
  long serial_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

// A template (prefab): a builder that creates an object tree and returns its root.
using Template = std::function<GameObject*()>;

// Runs a template and places its root at the pose. Awake and OnEnable of the
// new objects run after the whole tree is built.
GameObject* Instantiate(const Template& recipe, const glm::vec3& position, const glm::quat& rotation);
GameObject* Instantiate(const Template& recipe, Transform* parent = nullptr);

// Destroys the object (with its children) or the component at the end of the
// frame, or after `delay` seconds of game time.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component);
// Keeps the object's whole tree alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}

}  // namespace tf
