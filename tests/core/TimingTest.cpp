/*
 * Checks how fixed steps, coroutines and delayed calls follow game time, which the time scale can
 * stop or speed up. The tests start work on a small component, advance the engine by a number of
 * seconds and compare counters or a trace. The last tests cover how pending work ends, through
 * destruction of its object or a stop from inside the routine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace tf {
namespace {

// Counts steps and calls and traces how far its routines have got. The routines do nothing until a
// test passes them to StartCoroutine.
struct Timed : Component {
  int fixedSteps = 0;
  int calls = 0;
  std::vector<std::string> trace;
  void FixedUpdate() override { ++fixedSteps; }
  void Ping() { ++calls; }
  Routine Countdown() {
    trace.push_back("3");
    co_await WaitForSeconds{1.5f};
    trace.push_back("2");
    co_await WaitForSeconds{1.5f};
    trace.push_back("1");
    co_await NextFrame{};
    trace.push_back("go");
  }
  Routine Realtime() {
    co_await WaitForSecondsRealtime{0.5f};
    trace.push_back("real");
  }
  Routine Outer() {
    co_await Inner();
    trace.push_back("outer");
  }
  Routine Inner() {
    co_await WaitForSeconds{0.1f};
    trace.push_back("inner");
  }
};

void RunSeconds(Engine& e, float seconds, float dt = 0.02f) {
  // Adding 0.5 rounds to the nearest frame count. Without it, a quotient such as 69.999 would be
  // cut to 69 frames instead of 70.
  for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) e.RunFrame(dt);
}

TEST(Timing, FixedStepsFollowScaledTime) {
  Engine engine;
  auto* t = GameObject::Create("t")->AddComponent<Timed>();
  RunSeconds(engine, 1.0f, 0.01f);
  // One second gives about 50 steps, or 0.02 s each, although frames here last 0.01 s. At scale 0
  // none are added, and at scale 2 the last second adds about 100.
  EXPECT_NEAR(t->fixedSteps, 50, 1);
  Time::SetTimeScale(0.0f);
  RunSeconds(engine, 1.0f, 0.01f);
  EXPECT_NEAR(t->fixedSteps, 50, 1);
  EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-3);
  EXPECT_NEAR(Time::time(), 1.0f, 1e-3);
  Time::SetTimeScale(2.0f);
  RunSeconds(engine, 1.0f, 0.01f);
  EXPECT_NEAR(t->fixedSteps, 150, 1);
}

TEST(Timing, RoutinesWaitGameTimeAndFreezeWhilePaused) {
  Engine engine;
  auto* t = GameObject::Create("t")->AddComponent<Timed>();
  t->StartCoroutine(t->Countdown());
  t->StartCoroutine(t->Realtime());
  // Starting a routine runs it up to its first wait, so "3" is there before any frame.
  EXPECT_EQ(t->trace, (std::vector<std::string>{"3"}));
  Time::SetTimeScale(0.0f);
  RunSeconds(engine, 5.0f);
  EXPECT_EQ(t->trace, (std::vector<std::string>{"3", "real"}));  // real time passes while paused
  Time::SetTimeScale(1.0f);
  // 1.4 s stays below the first 1.5 s wait and the next 0.2 s passes it. The final 1.6 s covers
  // the second wait and the one-frame wait before "go".
  RunSeconds(engine, 1.4f);
  EXPECT_EQ(t->trace.size(), 2u);
  RunSeconds(engine, 0.2f);
  EXPECT_EQ(t->trace.back(), "2");
  RunSeconds(engine, 1.6f);
  EXPECT_EQ(t->trace.back(), "go");
}

TEST(Timing, NestedRoutineFinishesBeforeItsParentGoesOn) {
  Engine engine;
  auto* t = GameObject::Create("t")->AddComponent<Timed>();
  t->StartCoroutine(t->Outer());
  RunSeconds(engine, 0.5f);
  EXPECT_EQ(t->trace, (std::vector<std::string>{"inner", "outer"}));
}

TEST(Timing, InvokeUsesGameTimeAndCanBeCancelled) {
  Engine engine;
  auto* t = GameObject::Create("t")->AddComponent<Timed>();
  t->Invoke(&Timed::Ping, 1.0f);
  EXPECT_TRUE(t->IsInvoking(&Timed::Ping));
  RunSeconds(engine, 0.9f);
  EXPECT_EQ(t->calls, 0);
  RunSeconds(engine, 0.2f);
  EXPECT_EQ(t->calls, 1);
  EXPECT_FALSE(t->IsInvoking(&Timed::Ping));

  t->InvokeRepeating(&Timed::Ping, 0.0f, 0.5f);
  RunSeconds(engine, 1.01f);
  // The count was already 1 from the single call above, so the three repeats make 4.
  EXPECT_EQ(t->calls, 4);  // at 0, 0.5 and 1.0 s
  t->CancelInvoke(&Timed::Ping);
  RunSeconds(engine, 2.0f);
  EXPECT_EQ(t->calls, 4);
}

// Writes what it does into a record the test owns, which outlives the component.
struct Reporter : Component {
  explicit Reporter(std::vector<std::string>* record) : record(record) {}
  void Ping() { record->push_back("ping"); }
  Routine Tick() {
    for (;;) {
      co_await WaitForSeconds{0.1f};
      record->push_back("tick");
    }
  }
  std::vector<std::string>* record;
};

TEST(Timing, RoutinesAndDelayedCallsEndWithTheirObject) {
  std::vector<std::string> destroyed, kept;  // declared first: they outlive the engine
  Engine engine;
  GameObject* go = GameObject::Create("destroyed");
  // Both objects get the same routine and delayed call, so the kept one proves that the work would
  // have run had its object lived.
  for (auto [object, record] : {std::pair{go, &destroyed}, std::pair{GameObject::Create("kept"), &kept}}) {
    auto* r = object->AddComponent<Reporter>(record);
    r->StartCoroutine(r->Tick());
    r->Invoke(&Reporter::Ping, 0.5f);
  }
  // Long enough for the ticks at 0.1 and 0.2 s, but too short for the ping at 0.5 s, which is
  // still pending when the object is destroyed.
  RunSeconds(engine, 0.25f);
  EXPECT_EQ(destroyed, (std::vector<std::string>{"tick", "tick"}));
  Destroy(go);
  engine.RunFrame(0.02f);
  // The copy is taken after the destroying frame, since the routine may still tick during that
  // frame.
  const std::vector<std::string> atDestruction = destroyed;
  RunSeconds(engine, 5.0f);  // nothing may run on the freed component (ASan would tell)
  EXPECT_EQ(destroyed, atDestruction) << "the routine or the delayed call ran after the object was destroyed";
  EXPECT_EQ(std::count(destroyed.begin(), destroyed.end(), "ping"), 0);
  EXPECT_EQ(std::count(kept.begin(), kept.end(), "ping"), 1) << "the other object's call still came";
  // About 50 ticks fit into the time run. The lower bound leaves room for waits that end on a
  // later frame.
  EXPECT_GE(std::count(kept.begin(), kept.end(), "tick"), 40) << "the other object's routine still runs";
}

TEST(Timing, StopAllCoroutinesFromInsideARoutineStopsIt) {
  Engine engine;
  struct Stopper : Component {
    int steps = 0;
    Routine Run() {
      for (;;) {
        ++steps;
        // The routine stops itself on its third step. It still runs on to the wait below, but is
        // not resumed, so the count stays at 3 for the rest of the second.
        if (steps == 3) StopAllCoroutines();
        co_await NextFrame{};
      }
    }
  };
  auto* s = GameObject::Create("s")->AddComponent<Stopper>();
  s->StartCoroutine(s->Run());
  RunSeconds(engine, 1.0f);
  EXPECT_EQ(s->steps, 3);
}

}  // namespace
}  // namespace tf
