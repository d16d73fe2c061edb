/*
 * Exercises coroutines owned by components: how they start, wait, join, fail and die with their
 * object, plus delayed calls by name. A test starts one of Waiter's routines on an object in the
 * fixture's scene, steps some frames and then reads two counters. The first, alive, tells whether
 * the coroutine's frame still exists, and wakes tells how often a wait was passed. Reading both
 * separates a routine that is merely suspended from one that was destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/scene/InvokeScheduler.h"
#include "engine/scene/Routine.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace {

// Counts how many routine frames are alive: a local of each routine holds one.
struct Alive {
  explicit Alive(int* c) : counter(c) { ++*counter; }
  Alive(const Alive&) = delete;
  // Destroying a suspended coroutine runs the destructors of its live locals, so the count drops
  // even when the routine is killed in the middle of a wait.
  ~Alive() { --*counter; }
  int* counter;
};

class Waiter : public Component {
 public:
  int alive = 0;
  int wakes = 0;
  // Starts as true so that a false can only come from the result of Join.
  bool childEndedNormally = true;
  bool parentResumed = false;
  RoutineHandle child;

  Routine WaitForever() {
    Alive guard(&alive);
    for (;;) {
      co_await NextFrame{};
      ++wakes;
    }
  }
  // The counter lives outside the component, so a test can still read it after the component was
  // freed with its object.
  Routine CountAlive(int* counter) {
    Alive guard(counter);
    for (;;) co_await NextFrame{};
  }
  Routine WaitScaled(float seconds) {
    co_await WaitSeconds(seconds);
    ++wakes;
  }
  Routine WaitReal(float seconds) {
    co_await WaitRealtime(seconds);
    ++wakes;
  }
  // The flag is read through the pointer in a later frame, so it must outlive the wait.
  Routine WaitFlag(bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    ++wakes;
  }
  Routine Parent() {
    child = StartRoutine(WaitForever());
    childEndedNormally = co_await Join(child);
    parentResumed = true;
  }
  Routine Throws() {
    // Suspends first, so the throw happens while a frame resumes the routine and not inside
    // StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
};

struct RoutineTest : enginetest::SceneFixture, ::testing::Test {
  Waiter* MakeWaiter() { return scene.CreateObject("waiter")->AddComponent<Waiter>(); }
};

TEST_F(RoutineTest, RunsToItsFirstSuspensionWhenStarted) {
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->WaitForever());
  EXPECT_EQ(w->alive, 1);
  EXPECT_EQ(w->wakes, 0);
  Frames(3);
  EXPECT_EQ(w->wakes, 3);
}

TEST_F(RoutineTest, KilledWithItsOwnerAndNeverResumed) {
  int alive = 0;
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->CountAlive(&alive));
  Frames(1);
  EXPECT_EQ(alive, 1);
  scene.Destroy(&w->Object());
  EXPECT_EQ(alive, 1);  // a marked object keeps its routines until the end of the frame
  Frames(1);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(scene.RoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivationKillsButDisablingDoesNot) {
  Waiter* w = MakeWaiter();
  RoutineHandle h = w->StartRoutine(w->WaitForever());
  w->SetEnabled(false);
  Frames(2);
  EXPECT_TRUE(w->IsRoutineRunning(h));
  EXPECT_EQ(w->wakes, 2);
  w->Object().SetActive(false);
  EXPECT_FALSE(w->IsRoutineRunning(h));
  EXPECT_EQ(w->alive, 0);  // its locals were destroyed at once
  w->Object().SetActive(true);
  // The count stays at 2 because reactivation does not bring a killed routine back.
  Frames(2);
  EXPECT_EQ(w->wakes, 2);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  Waiter* w = MakeWaiter();
  RoutineHandle a = w->StartRoutine(w->WaitForever());
  RoutineHandle b = w->StartRoutine(w->WaitForever());
  EXPECT_EQ(w->alive, 2);
  w->StopRoutine(a);
  EXPECT_EQ(w->alive, 1);
  EXPECT_TRUE(w->IsRoutineRunning(b));
  w->StopAllRoutines();
  EXPECT_EQ(w->alive, 0);
  w->StopRoutine(a);  // stopping twice is harmless
}

TEST_F(RoutineTest, AJoinedChildThatIsKilledResumesItsParentAsCancelled) {
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->Parent());
  Frames(2);
  EXPECT_FALSE(w->parentResumed);
  w->StopRoutine(w->child);
  Frames(1);
  EXPECT_TRUE(w->parentResumed);
  EXPECT_FALSE(w->childEndedNormally);
}

TEST_F(RoutineTest, ScaledWaitsStopWithTheClockAndRealtimeWaitsDoNot) {
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->WaitScaled(0.5f));
  w->StartRoutine(w->WaitReal(0.5f));
  Time::SetTimeScale(0.0f);
  Frames(40, 0.02f);  // 0.8 s of real time
  EXPECT_EQ(w->wakes, 1);
  Time::SetTimeScale(1.0f);
  // 26 frames of 0.02 s give 0.52 s of scaled time, just past the 0.5 s wait, which made no
  // progress while the scale was 0.
  Frames(26, 0.02f);
  EXPECT_EQ(w->wakes, 2);
}

TEST_F(RoutineTest, ZeroWaitResumesNextFrameAndPredicatesWaitAFrame) {
  Waiter* w = MakeWaiter();
  bool flag = true;
  w->StartRoutine(w->WaitScaled(0.0f));
  w->StartRoutine(w->WaitFlag(&flag));
  EXPECT_EQ(w->wakes, 0);  // neither resumes inside Start, even though both are already due
  Frames(1);
  EXPECT_EQ(w->wakes, 2);
}

TEST_F(RoutineTest, AnExceptionKillsOnlyThatRoutine) {
  Log::SetQuiet(true);
  Waiter* w = MakeWaiter();
  RoutineHandle bad = w->StartRoutine(w->Throws());
  RoutineHandle good = w->StartRoutine(w->WaitForever());
  Frames(2);
  Log::SetQuiet(false);
  EXPECT_FALSE(w->IsRoutineRunning(bad));
  EXPECT_TRUE(w->IsRoutineRunning(good));
}

TEST_F(RoutineTest, RoutinesOnInactiveObjectsDoNotStart) {
  Log::SetQuiet(true);
  Waiter* w = MakeWaiter();
  w->Object().SetActive(false);
  RoutineHandle h = w->StartRoutine(w->WaitForever());
  Log::SetQuiet(false);
  EXPECT_FALSE(h);
  EXPECT_EQ(w->alive, 0);
}

class Ticker : public Component {
 public:
  int calls = 0;
};

TEST_F(RoutineTest, DelayedCallsByNameRepeatAndCancel) {
  InvokeScheduler::SetOperationCaller([](Component& c, std::string_view op) {
    if (op != "Ping") return false;
    // The cast holds because the only component in this test that asks for delayed calls is a
    // Ticker.
    ++static_cast<Ticker&>(c).calls;
    return true;
  });
  Ticker* t = scene.CreateObject("t")->AddComponent<Ticker>();
  t->InvokeRepeating("Ping", 0.1f, 0.1f);
  t->Invoke("Ping", 0.05f);
  Frames(16, 0.02f);  // 0.32 s: once at 0.05, then 0.1, 0.2, 0.3
  EXPECT_EQ(t->calls, 4);
  t->Object().SetActive(false);  // deactivation does not end delayed calls
  // These frames take the clock from 0.32 s to 0.42 s, so the repeat due at 0.4 s makes the fifth
  // call.
  Frames(5, 0.02f);
  EXPECT_EQ(t->calls, 5);
  t->CancelInvoke("Ping");
  EXPECT_FALSE(t->IsInvoking());
  // Without the cancel, the repeats due at 0.5 s and 0.6 s would fall within these frames.
  Frames(10, 0.02f);
  EXPECT_EQ(t->calls, 5);
  // The caller is set through a static function, not on this scene, so it is cleared before
  // another test can reach the cast above.
  InvokeScheduler::SetOperationCaller(nullptr);
}

}  // namespace
