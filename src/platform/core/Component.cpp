/*
 * Keeps a component's hooks in step with its flags and passes its delayed calls and routines to
 * the one Engine. RefreshLiveState compares the wanted state with live_ and fires hooks only on a
 * change; while the engine is building it queues the component instead, and EndBuild calls it
 * again.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace tf {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  RefreshLiveState();
}

void Component::RefreshLiveState() {
  if (destroyRequested_ || !alive()) return;
  Engine& engine = Engine::Get();
  if (engine.building()) {
    engine.QueueLiveRefresh(this);
    return;
  }
  if (owner_->activeInHierarchy_ && !awoken_) {
    awoken_ = true;
    Awake();
  }
  // Awake may have changed the flags; read them again.
  bool want = awoken_ && enabled_ && owner_->activeInHierarchy_ && !destroyRequested_;
  if (want && !live_) {
    // Set before the hook, so a SetEnabled(false) inside OnEnable sees a live component and still
    // gets its OnDisable.
    live_ = true;
    OnEnable();
    if (!started_ && !queuedForStart_) {
      queuedForStart_ = true;
      engine.pendingStart_.push_back(this);
    }
  } else if (!want && live_) {
    live_ = false;
    OnDisable();
  }
}

void Component::ScheduleCall(MethodKey key, std::function<void()> call, float delay, float rate) {
  Engine::Get().calls_.push_back(Engine::DelayedCall{this, lifeToken(), key, std::move(call),
                                                     Time::timeAsDouble() + delay, rate, Time::frameCount(), false});
}

void Component::CancelCalls(const MethodKey* key) {
  // Entries are only flagged, because a call may cancel others while RunDelayedCalls is walking
  // the list by index.
  for (auto& c : Engine::Get().calls_)
    if (c.owner == this && (!key || c.key == *key)) c.cancelled = true;
}

bool Component::HasCall(const MethodKey* key) const {
  for (const auto& c : Engine::Get().calls_)
    if (c.owner == this && !c.cancelled && (!key || c.key == *key)) return true;
  return false;
}

RoutineId Component::StartCoroutine(Routine routine) { return Engine::Get().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(RoutineId id) {
  // StopRoutines reads 0 as all of the owner's routines, so an empty id must stop here.
  if (id.value != 0) Engine::Get().StopRoutines(this, id.value);
}
void Component::StopAllCoroutines() { Engine::Get().StopRoutines(this, 0); }

}  // namespace tf
