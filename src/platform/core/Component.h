// A behaviour attached to a game object. Subclasses override the hooks they
// need; the engine calls them in a fixed order each frame (see Engine.h).
// Delayed calls (Invoke) and routines (StartCoroutine) are bound to the
// component and end when it or its object is destroyed.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace tf {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Identifies a delayed-call target method, so it can be cancelled or queried.
struct MethodKey {
  std::type_index type = typeid(void);
  std::array<unsigned char, 16> bytes{};
  bool operator==(const MethodKey&) const = default;

  template <class T>
  static MethodKey Of(void (T::*method)()) {
    static_assert(sizeof(method) <= 16, "member function pointer too large");
    MethodKey k;
    k.type = typeid(T);
    std::memcpy(k.bytes.data(), &method, sizeof(method));
    return k;
  }
};

class Component : public Object {
 public:
  ~Component() override = default;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, on an object active in the hierarchy, and awake.
  bool isActiveAndEnabled() const { return live_; }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}

  // Calls method on this component after `seconds` of game time.
  template <class T>
  void Invoke(void (T::*method)(), float seconds) {
    ScheduleCall(
        MethodKey::Of(method), [self = static_cast<T*>(this), method] { (self->*method)(); }, seconds, -1.0f);
  }
  // Calls method after `delay`, then every `rate` seconds of game time.
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float rate) {
    ScheduleCall(
        MethodKey::Of(method), [self = static_cast<T*>(this), method] { (self->*method)(); }, delay, rate);
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    MethodKey key = MethodKey::Of(method);
    CancelCalls(&key);
  }
  void CancelInvoke() { CancelCalls(nullptr); }
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    MethodKey key = MethodKey::Of(method);
    return HasCall(&key);
  }
  bool IsInvoking() const { return HasCall(nullptr); }

  // Runs the routine to its first wait now, then on the engine's schedule.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

 private:
  friend class GameObject;
  friend class Engine;

  void ScheduleCall(MethodKey key, std::function<void()> call, float delay, float rate);
  void CancelCalls(const MethodKey* key);
  bool HasCall(const MethodKey* key) const;

  // Brings Awake/OnEnable/OnDisable in line with the enabled and active flags.
  void RefreshLiveState();
  void EndComponentLife() { EndLife(); }

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyRequested_ = false;
  bool queuedForStart_ = false;
};

}  // namespace tf
