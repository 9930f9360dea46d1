/*
 * Owns the game objects and systems and drives them through a frame. RunFrame advances the clock,
 * then runs starts, fixed steps, updates, routines, delayed calls and late updates before
 * rendering. Hooks can create, disable or destroy things along the way, so many changes are
 * recorded as flags or queue entries and taken up at a set place. Destroyed objects keep their
 * memory until FlushDestroyed, near the end of the frame, has run their last hooks and dropped the
 * engine's raw pointers to them; a requested scene load follows.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace tf {
namespace {
Engine* g_engine = nullptr;
}  // namespace

Engine::Engine() {
  if (g_engine) {
    Log("Only one engine may exist at a time");
    std::abort();
  }
  g_engine = this;
}

Engine::~Engine() {
  // Objects go first, while the systems and g_engine still exist for their OnDisable and OnDestroy
  // hooks. Systems then go in reverse order.
  DestroyAll();
  while (!systems_.empty()) systems_.pop_back();
  g_engine = nullptr;
}

Engine& Engine::Get() {
  if (!g_engine) {
    Log("The engine was used before it was created");
    std::abort();
  }
  return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

EngineSystem* Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
  EngineSystem* raw = system.get();
  systems_.push_back(std::move(system));
  // Stable, so systems with equal order() run in the order they were added.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->order() < b->order(); });
  return raw;
}

void Engine::Register(std::unique_ptr<GameObject> object) {
  object->serial_ = nextSerial_++;
  objects_.push_back(std::move(object));
}

void Engine::RegisterComponent(Component* c) { components_.push_back(c); }

void Engine::QueueLiveRefresh(Component* c) { pendingLive_.push_back(c); }

void Engine::EndBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  // Awake/OnEnable may build more objects; those wake at once.
  std::vector<Component*> pending;
  pending.swap(pendingLive_);
  for (Component* c : pending) c->RefreshLiveState();
}

GameObject* Engine::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->destroyRequested_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyRequested_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

const std::string& Engine::activeSceneName() const {
  static const std::string none;
  if (activeScene_ < 0 || activeScene_ >= static_cast<int>(buildList_.size())) return none;
  return buildList_[static_cast<size_t>(activeScene_)].name;
}

// ---- the frame ----

void Engine::RunFrame(float unscaledSeconds) {
  Clock& c = clock_;
  ++c.frameCount;
  c.unscaledDeltaTime = unscaledSeconds;
  c.unscaledTime += unscaledSeconds;
  // The cap limits game time after a stall: with a maximum of 0.1 and a scale of 0.5, a 2 s frame
  // adds 0.05 s here but 2 s to unscaledTime.
  c.deltaTime = std::min(unscaledSeconds, c.maximumDeltaTime) * c.timeScale;
  c.time += c.deltaTime;

  for (auto& s : systems_) s->BeginFrame();
  RunStarts();
  RunFixedSteps();
  ForEachLive([](Component* comp) { comp->Update(); });
  RunResumedRoutines();
  RunDelayedCalls();
  RunDelayedDestroys();
  ForEachLive([](Component* comp) { comp->LateUpdate(); });
  for (auto& s : systems_) s->Render();
  FlushDestroyed();
  if (pendingScene_ >= 0) PerformSceneLoad();
  for (auto& s : systems_) s->EndFrame();
}

template <class Hook>
void Engine::ForEachLive(Hook hook) {
  // Components added meanwhile are appended; they have not started yet and are skipped.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* comp = components_[i];
    if (comp->live_ && comp->started_ && !comp->destroyRequested_) hook(comp);
  }
}

void Engine::RunStarts() {
  std::vector<Component*> starting;
  // Components enabled during Start go into the emptied list and start next frame. One disabled
  // before its turn loses its queued flag here and is queued again when it is re-enabled.
  starting.swap(pendingStart_);
  for (Component* comp : starting) {
    comp->queuedForStart_ = false;
    if (comp->live_ && !comp->started_ && !comp->destroyRequested_) {
      comp->started_ = true;
      comp->Start();
    }
  }
}

void Engine::RunFixedSteps() {
  Clock& c = clock_;
  c.accumulator += c.deltaTime;
  const double step = c.fixedDeltaTime;
  // With a 0.02 step, 0.05 accumulated runs two steps and carries 0.01 over. The small tolerance
  // keeps rounding from delaying a step that is due; the step must be above zero or the loop never
  // ends.
  while (c.accumulator + 1e-9 >= step) {
    c.accumulator -= step;
    c.fixedTime += step;
    c.inFixedStep = true;
    ForEachLive([](Component* comp) { comp->FixedUpdate(); });
    for (auto& s : systems_) s->FixedStep(c.fixedDeltaTime);
    c.inFixedStep = false;
  }
}

// ---- routines ----

RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h || !owner || !owner->alive()) {
    if (h) h.destroy();
    return {};
  }
  long id = nextRoutineId_++;
  h.promise().owner = owner;
  // Listed before the first resume, so the routine can already be stopped from inside its own
  // first run.
  routines_.push_back({id, owner, owner->lifeToken(), h});
  h.resume();
  return {id};
}

void Engine::StopRoutines(Component* owner, long id) {
  // Only flagged: a routine may stop itself, and its frame must not be destroyed while it runs.
  for (auto& r : routines_)
    if (r.owner == owner && (id == 0 || r.id == id)) r.stopped = true;
}

bool Engine::RoutineReady(const Routine::promise_type& p) const {
  if (clock_.frameCount <= p.waitFrame) return false;
  struct Check {
    const Clock& c;
    bool operator()(const Routine::FrameWait&) const { return true; }
    bool operator()(const Routine::GameTimeWait& w) const { return c.time >= w.until; }
    bool operator()(const Routine::RealTimeWait& w) const { return c.unscaledTime >= w.until; }
    bool operator()(const Routine::ConditionWait& w) const { return !w.done || w.done(); }
    bool operator()(const Routine::ChildWait& w) const { return *w.childDone; }
  };
  return std::visit(Check{clock_}, p.wait);
}

void Engine::RunResumedRoutines() {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RunningRoutine& r = routines_[i];
    if (r.stopped || r.life.expired() || r.handle.done()) continue;
    if (!RoutineReady(r.handle.promise())) continue;
    Routine::Handle h = r.handle;  // the vector may grow while it runs
    h.resume();
  }
  ReapRoutines();
}

void Engine::ReapRoutines() {
  std::erase_if(routines_, [](RunningRoutine& r) {
    if (r.stopped || r.life.expired() || r.handle.done()) {
      r.handle.destroy();
      return true;
    }
    return false;
  });
}

// ---- delayed calls and destruction ----

void Engine::RunDelayedCalls() {
  for (size_t i = 0; i < calls_.size(); ++i) {
    DelayedCall& call = calls_[i];
    if (call.cancelled || call.life.expired()) continue;
    // Skips calls scheduled this frame, so a zero delay runs next frame at the earliest and a call
    // that reschedules itself cannot loop here.
    if (clock_.frameCount <= call.scheduledFrame || clock_.time < call.due) continue;
    std::function<void()> fn = call.call;  // the vector may grow during the call
    if (call.rate < 0.0f) {
      // Marked before fn runs, so the call no longer counts as pending inside it.
      call.cancelled = true;
    } else {
      // Counted from the due time, not from now, so late frames add no drift: due 2.0 with rate
      // 0.5 gives 2.5 even when run at 2.1. The fixed step is the smallest interval.
      call.due += std::max(call.rate, clock_.fixedDeltaTime);
    }
    fn();
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled || c.life.expired(); });
}

void Engine::RequestDestroy(GameObject* object, float delay) {
  if (object->destroyRequested_) return;
  if (delay > 0.0f) {
    delayedDestroys_.push_back({object->lifeToken(), object, clock_.time + delay});
    return;
  }
  // The whole hierarchy is flagged at once, so updates and searches skip it from now on, but only
  // the root is queued.
  for (Transform* t : object->transform().GetHierarchy()) {
    GameObject& go = t->gameObject();
    go.destroyRequested_ = true;
    for (auto& comp : go.components_) comp->destroyRequested_ = true;
  }
  destroyQueue_.push_back(object);
}

void Engine::RequestDestroy(Component* component) {
  if (component->destroyRequested_) return;
  component->destroyRequested_ = true;
  componentDestroyQueue_.push_back(component);
}

void Engine::RunDelayedDestroys() {
  std::vector<GameObject*> due;
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
    // The object is already gone, so its raw pointer must not be used.
    if (d.life.expired()) return true;
    if (clock_.time < d.due) return false;
    due.push_back(d.object);
    return true;
  });
  for (GameObject* o : due) RequestDestroy(o, 0.0f);
}

void Engine::FlushDestroyed() {
  if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
  std::vector<Component*> ended;
  // OnDestroy may destroy more; loop until nothing is queued.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<GameObject*> roots;
    roots.swap(destroyQueue_);
    for (GameObject* root : roots) {
      // A child queued on its own may have ended with its parent earlier in the loop.
      if (!root->alive()) continue;
      std::vector<Transform*> tree = root->transform().GetHierarchy();
      for (Transform* t : tree)
        for (auto& comp : t->gameObject().components_)
          if (comp->live_) {
            comp->live_ = false;
            comp->OnDisable();
          }
      // Runs after the whole tree has had OnDisable. Indexed because OnDestroy may add components
      // and move the vector. Components that never woke get no OnDestroy.
      for (Transform* t : tree)
        for (size_t i = 0; i < t->gameObject().components_.size(); ++i) {
          Component* comp = t->gameObject().components_[i].get();
          if (comp->awoken_ && comp->alive()) comp->OnDestroy();
        }
      root->transform().DetachForDestroy();
      for (Transform* t : tree) {
        for (auto& comp : t->gameObject().components_) comp->EndComponentLife();
        t->gameObject().EndLife();
      }
    }
    std::vector<Component*> comps;
    comps.swap(componentDestroyQueue_);
    for (Component* comp : comps) {
      if (!comp->alive()) continue;
      if (comp->live_) {
        comp->live_ = false;
        comp->OnDisable();
      }
      if (comp->awoken_) comp->OnDestroy();
      comp->EndComponentLife();
      ended.push_back(comp);
    }
  }
  // Sweep: first forget raw pointers, then free memory.
  std::erase_if(components_, [](Component* c) { return !c->alive(); });
  std::erase_if(pendingStart_, [](Component* c) { return !c->alive(); });
  std::erase_if(pendingLive_, [](Component* c) { return !c->alive(); });
  ReapRoutines();
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled || c.life.expired(); });
  for (Component* comp : ended) {
    GameObject* owner = comp->owner_;
    // An ended owner frees its components itself when objects_ is swept last.
    if (!owner->alive()) continue;
    std::erase_if(owner->components_, [comp](const auto& p) { return p.get() == comp; });
  }
  std::erase_if(objects_, [](const auto& o) { return !o->alive(); });
}

void Engine::DestroyAll() {
  for (auto& o : objects_)
    if (!o->transform().parent() && o->alive()) RequestDestroy(o.get(), 0.0f);
  FlushDestroyed();
  delayedDestroys_.clear();
}

// ---- scenes ----

void Engine::RequestLoad(int index, std::shared_ptr<AsyncOperation> op) {
  // A later request replaces an earlier one; the load itself waits for the end of the frame.
  pendingScene_ = index;
  pendingOp_ = std::move(op);
}

void Engine::LoadSceneNow(int index) {
  pendingScene_ = index;
  PerformSceneLoad();
}

void Engine::PerformSceneLoad() {
  int index = pendingScene_;
  std::shared_ptr<AsyncOperation> op = std::move(pendingOp_);
  // Cleared before any hook or builder runs, so a load they request is kept as a new one.
  pendingScene_ = -1;
  if (index < 0 || index >= static_cast<int>(buildList_.size())) return;
  for (auto& o : objects_) {
    bool isRoot = !o->transform().parent();
    // persistent_ counts only on roots; a persistent child goes with its parent.
    if (isRoot && !o->persistent_ && o->alive()) RequestDestroy(o.get(), 0.0f);
  }
  FlushDestroyed();
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.life.expired(); });
  activeScene_ = index;
  // Copy: a builder may register more scenes.
  SceneManager::Builder builder = buildList_[static_cast<size_t>(index)].builder;
  // Holds back Awake until the builder has placed the full scene, so a hook can find objects built
  // after its own.
  BeginBuild();
  if (builder) builder();
  EndBuild();
  if (op) {
    op->progress = 1.0f;
    op->isDone = true;
  }
  for (auto& s : systems_) s->SceneLoaded();
}

}  // namespace tf
