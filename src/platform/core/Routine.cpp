/*
 * Turns each co_await into a Wait stored in the promise, together with the frame it began on. The
 * coroutine then suspends unconditionally, and the engine's scheduler decides when to resume it. A
 * Routine owns its coroutine until Release or a move empties its handle.
 */
#include "platform/core/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace tf {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Rethrows to learn the type, then swallows the error; the coroutine goes on to its final suspend,
// which sets done, so a parent waiting on it continues.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log(std::string("A routine stopped on an error: ") + e.what());
  } catch (...) {
    Log("A routine stopped on an unknown error");
  }
}

std::suspend_always Routine::promise_type::Begin(Wait w) {
  wait = std::move(w);
  waitFrame = Time::frameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  // Stored as a deadline: 3 seconds awaited at game time 10 gives 13.
  return Begin(GameTimeWait{Time::timeAsDouble() + w.seconds});
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  return Begin(RealTimeWait{Time::unscaledTimeAsDouble() + w.seconds});
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) { return Begin(FrameWait{}); }
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  return Begin(ConditionWait{std::move(w.condition)});
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  return Begin(ConditionWait{[c = std::move(w.condition)] { return !c(); }});
}
std::suspend_always Routine::promise_type::await_transform(Routine child) {
  // The flag is copied before the child is moved away, and an empty child counts as finished.
  std::shared_ptr<bool> childDone = child.handle_ ? child.handle_.promise().done : std::make_shared<bool>(true);
  if (owner && child.handle_) owner->StartCoroutine(std::move(child));
  return Begin(ChildWait{childDone});
}

}  // namespace tf
