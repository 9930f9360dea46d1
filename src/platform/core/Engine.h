// The engine: owns every game object, runs the frame and schedules timed
// work. One engine exists at a time; tests create their own.
//
// Frame order: systems' BeginFrame (input) → Start of new components → fixed
// steps on scaled time (each: FixedUpdate, systems' FixedStep with physics
// and its events) → Update → resumed routines, due delayed calls and delayed
// destruction → LateUpdate → systems' Render → end of frame: deferred
// destruction, then a requested scene load → systems' EndFrame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace tf {

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();

  // Runs one frame of `unscaledSeconds` of frame time.
  void RunFrame(float unscaledSeconds);
  // Takes ownership of a system; systems run in ascending order().
  EngineSystem* AddSystem(std::unique_ptr<EngineSystem> system);
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Every live object in creation order (inactive ones included).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->destroyRequested_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
      if (o->destroyRequested_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      for (T* c : o->GetComponents<T>()) out.push_back(c);
    }
    return out;
  }
  // First active object with that name, or null.
  GameObject* Find(std::string_view name) const;
  // Every active object with that tag, in creation order.
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  // Building scope: while open, Awake/OnEnable of new objects wait until the
  // outermost scope closes, so a whole tree exists before any of it wakes.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  // Queues destruction for the end of the frame (tf::Destroy calls these).
  void RequestDestroy(GameObject* object, float delay);
  void RequestDestroy(Component* component);
  // Destroys every remaining object now (for shutdown and tests).
  void DestroyAll();

  // Scene build list and loading (used by SceneManager).
  struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
  };
  std::vector<SceneEntry>& buildList() { return buildList_; }
  void RequestLoad(int index, std::shared_ptr<AsyncOperation> op);
  int activeSceneIndex() const { return activeScene_; }
  const std::string& activeSceneName() const;
  // Loads a scene at once, outside the frame (start-up and tests).
  void LoadSceneNow(int index);

  // Time state (used by Time).
  struct Clock {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1.0f;
    float fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
    long frameCount = 0;
    bool inFixedStep = false;
    double accumulator = 0;
  };
  Clock& clock() { return clock_; }

 private:
  friend class GameObject;
  friend class Component;

  struct DelayedCall {
    Component* owner;
    std::weak_ptr<const void> life;
    MethodKey key;
    std::function<void()> call;
    double due;
    float rate;  // < 0: once
    long scheduledFrame;
    bool cancelled;
  };
  struct RunningRoutine {
    long id;
    Component* owner;
    std::weak_ptr<const void> life;
    Routine::Handle handle;
    bool stopped = false;
  };
  struct DelayedDestroy {
    std::weak_ptr<const void> life;
    GameObject* object;
    double due;
  };

  void Register(std::unique_ptr<GameObject> object);
  void RegisterComponent(Component* c);
  void QueueLiveRefresh(Component* c);
  RoutineId StartRoutine(Component* owner, Routine routine);
  void StopRoutines(Component* owner, long id);  // id 0: all of owner's

  void RunStarts();
  void RunFixedSteps();
  void RunResumedRoutines();
  void ReapRoutines();
  bool RoutineReady(const Routine::promise_type& p) const;
  void RunDelayedCalls();
  void RunDelayedDestroys();
  void FlushDestroyed();
  void PerformSceneLoad();
  template <class Hook>
  void ForEachLive(Hook hook);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> pendingLive_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<DelayedCall> calls_;
  std::vector<RunningRoutine> routines_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<SceneEntry> buildList_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  std::shared_ptr<AsyncOperation> pendingOp_;
  long nextSerial_ = 1;
  long nextRoutineId_ = 1;
  int buildDepth_ = 0;
  bool componentsRemoved_ = false;
  Clock clock_;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace tf
