/*
 * Creates scene objects, attaches components and keeps the effective active state of a tree
 * consistent. Creation hands ownership to the engine and returns a plain pointer. Changes to the
 * active flag or the parent both end in RefreshActiveInHierarchy, which walks down the tree and
 * tells components to re-evaluate their live state. Destruction is only passed on to the engine
 * here.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"

namespace tf {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* raw = owned.get();
  Engine::Get().Register(std::move(owned));
  if (parent) raw->transform_.SetParent(parent, false);
  return raw;
}

void GameObject::SetLayer(int layer) {
  // Values outside 0 to 31 are ignored and the old layer stays.
  if (layer >= 0 && layer < 32) layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
  for (Transform* t : transform_.GetHierarchy()) t->gameObject().SetLayer(layer);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::RefreshActiveInHierarchy() {
  Transform* parent = transform_.parent();
  bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // An unchanged result ends the walk, so a child switched off by its own flag shields its subtree
  // when a parent toggles.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Callbacks may add components or re-parent children: index and copy.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLiveState();
  std::vector<Transform*> children = transform_.children();
  for (Transform* c : children) c->gameObject().RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner must be set before the refresh, since a component reaches its object through it.
  raw->owner_ = this;
  components_.push_back(std::move(component));
  Engine::Get().RegisterComponent(raw);
  raw->RefreshLiveState();
}

GameObject* Instantiate(const Template& recipe, const glm::vec3& position, const glm::quat& rotation) {
  Engine& engine = Engine::Get();
  engine.BeginBuild();
  GameObject* root = recipe ? recipe() : nullptr;
  // The pose is set while the build scope is still open, so Awake already sees the final position.
  if (root) root->transform().SetPositionAndRotation(position, rotation);
  engine.EndBuild();
  return root;
}

GameObject* Instantiate(const Template& recipe, Transform* parent) {
  Engine& engine = Engine::Get();
  engine.BeginBuild();
  GameObject* root = recipe ? recipe() : nullptr;
  if (root && parent) root->transform().SetParent(parent, false);
  engine.EndBuild();
  return root;
}

void Destroy(GameObject* object, float delay) {
  if (!object || !object->alive()) return;
  Engine::Get().RequestDestroy(object, delay);
}

void Destroy(Component* component) {
  if (!component || !component->alive()) return;
  Engine::Get().RequestDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Only the root carries the flag, whichever object of the tree was passed.
  object->transform().root().gameObject().persistent_ = true;
}

}  // namespace tf
