/*
 * Checks the rules for connecting to, raising, moving and destroying a Signal. Listeners append to
 * the shared list calls, so a test sees both which of them ran and in what order. The scene is
 * needed only for listeners tied to a component, whose destruction must silence them.
 */
#include "engine/scene/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace {

struct SignalTest : enginetest::SceneFixture, ::testing::Test {
  Component* MakeOwner() { return scene.CreateObject("Owner")->AddComponent<Component>(); }
  // Destroy only marks the component. The frame that follows frees it.
  void DestroyAndFree(Component* component) {
    scene.Destroy(component);
    Frames(1);
  }
  std::vector<std::string> calls;
};

TEST_F(SignalTest, ARaiseWalksASnapshot) {
  Signal<int> signal;
  // Declared ahead of the first listener, which captures it by reference and disconnects it during
  // the raise.
  Connection second;
  signal.Connect([&](int v) {
    calls.push_back("first" + std::to_string(v));
    second.Disconnect();
    signal.Connect([&](int w) { calls.push_back("late" + std::to_string(w)); });
  });
  second = signal.Connect([&](int v) { calls.push_back("second" + std::to_string(v)); });
  signal.Raise(1);
  // A listener disconnected during the raise is skipped although it was due next, and one added
  // during the raise has to wait for another.
  EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
  EXPECT_FALSE(second.Connected());
}

TEST_F(SignalTest, AListenerOfADestroyedOwnerIsNeverCalled) {
  Component* owner = MakeOwner();
  Signal<> signal;
  const Connection owned = signal.Connect(owner, [&] { calls.push_back("owned"); });
  signal.Connect([&] { calls.push_back("free"); });
  DestroyAndFree(owner);
  EXPECT_FALSE(owned.Connected());
  signal.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"free"}));
  EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST_F(SignalTest, OnlyListenersOfDestroyedOwnersLeftMeansNoListeners) {
  Component* owner = MakeOwner();
  Signal<> signal;
  signal.Connect(owner, [] {});
  EXPECT_TRUE(signal.HasListeners());
  DestroyAndFree(owner);
  EXPECT_FALSE(signal.HasListeners());
}

TEST_F(SignalTest, ConnectFirstRunsBeforeEarlierListeners) {
  Signal<> signal;
  signal.Connect([&] { calls.push_back("a"); });
  signal.ConnectFirst(nullptr, [&] { calls.push_back("b"); });
  signal.ConnectFirst(nullptr, [&] { calls.push_back("c"); });
  signal.Raise();
  // Each ConnectFirst goes ahead of everything already connected, so the latest one runs first.
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(SignalTest, AMovedSignalKeepsItsListenersAndTheirConnections) {
  Signal<> from;
  Connection leaving = from.Connect([&] { calls.push_back("leaving"); });
  from.Connect([&] { calls.push_back("staying"); });
  Signal<> to;
  Connection replaced = to.Connect([&] { calls.push_back("replaced"); });
  to = std::move(from);
  // Assigning over a signal drops the listeners it had.
  EXPECT_FALSE(replaced.Connected());
  // This connection was made through the old signal but must now act on the new one, which leaves
  // a single listener to call.
  leaving.Disconnect();
  to.Raise();
  from.Raise();  // NOLINT: a moved-from signal is empty and usable
  EXPECT_EQ(calls, (std::vector<std::string>{"staying"}));
}

TEST_F(SignalTest, ASignalDestroyedByItsListenerStopsTheRaise) {
  auto signal = std::make_unique<Signal<>>();
  signal->Connect([&] {
    calls.push_back("destroyer");
    // Destroys the signal while its own Raise is still running, so Raise may not touch the signal
    // once this listener returns.
    signal.reset();
  });
  signal->Connect([&] { calls.push_back("after"); });
  const Connection later = signal->Connect([] {});
  signal->Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"destroyer"}));
  // A connection can still be asked after its signal is gone, and reports that it is not
  // connected.
  EXPECT_FALSE(later.Connected());
}

}  // namespace
