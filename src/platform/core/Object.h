// Base of everything that lives in a scene and can be destroyed: game objects
// and components. A destroyed object's lifetime token expires, so a Ref<T>
// held elsewhere reads null instead of dangling.
#pragma once

#include <memory>

namespace tf {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // False once the object was destroyed (its memory may still be alive until
  // the end of the frame).
  bool alive() const { return life_ != nullptr; }
  // Watches this object's lifetime; expires when it is destroyed.
  std::weak_ptr<const void> lifeToken() const { return life_; }

 protected:
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

// A non-owning reference to a scene object or component that turns null when
// its target is destroyed. The engine's answer to holding pointers across
// frames safely.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : ptr_(target) {  // NOLINT: implicit on purpose, like a pointer
    if (target) token_ = target->lifeToken();
  }
  T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace tf
