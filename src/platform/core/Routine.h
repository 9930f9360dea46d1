// Waiting routines as C++20 coroutines. A component starts one with
// StartCoroutine(MyRoutine()); inside, `co_await WaitForSeconds{3}` waits game
// time (frozen while the time scale is 0), `co_await NextFrame{}` waits one
// frame, `co_await WaitUntil{pred}` waits until pred() is true, and
// `co_await OtherRoutine()` runs a nested routine to its end.
// A routine always waits at least one frame at each co_await and ends when the
// object of the component that started it is destroyed.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <variant>

namespace tf {

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

class Routine {
 public:
  struct GameTimeWait {
    double until;
  };
  struct RealTimeWait {
    double until;
  };
  struct FrameWait {};
  struct ConditionWait {
    std::function<bool()> done;
  };
  struct ChildWait {
    std::shared_ptr<bool> childDone;
  };
  using Wait = std::variant<FrameWait, GameTimeWait, RealTimeWait, ConditionWait, ChildWait>;

  struct promise_type {
    Wait wait = FrameWait{};
    long waitFrame = 0;  // frame on which the current wait began
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    class Component* owner = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      *done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(WaitWhile w);
    std::suspend_always await_transform(Routine child);

   private:
    std::suspend_always Begin(Wait w);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_{};
};

// Identifies a running routine so it can be stopped.
struct RoutineId {
  long value = 0;
  bool operator==(const RoutineId&) const = default;
};

}  // namespace tf
