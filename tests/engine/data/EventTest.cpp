/*
 * Exercises events from both sides: calls bound in template data, which run registered operations
 * on components, and listeners connected at run time. Wire writes a template with one Probe and
 * two Door children, and the tests raise the probe's events and read the traces left in the doors.
 * The later tests go to the registry directly, checking calls by name, delayed calls and how
 * arguments are converted or refused.
 */
#include <gtest/gtest.h>

#include "tests/engine/data/DataTestSupport.h"

using namespace engine;
using datatest::Door;
using datatest::Probe;

namespace {

struct EventTest : datatest::DataFixture, ::testing::Test {
  // A probe whose events call the doors of its template.
  GameObject* Wire(const std::string& onFire, const std::string& onValue) {
    // Both parameters are pasted in as raw JSON, so an event without calls has to be passed as
    // "[]", not as an empty string.
    data.Write("Prefabs/Panel.json", R"({
      "components": [{"type": "Probe", "onFire": )" +
                                         onFire + R"(, "onValue": )" + onValue + R"(}],
      "children": [{"name": "Door", "components": [{"type": "Door"}]},
                   {"name": "Back", "components": [{"type": "Door"}]}]
    })");
    return Instantiate("Prefabs/Panel");
  }
};

TEST_F(EventTest, BoundCallsRunOperationsWithFixedArgumentsOrThePayload) {
  GameObject* panel = Wire(R"([{"target": "Door", "type": "Door", "op": "Open"},
                               {"target": "Door", "type": "Door", "op": "OpenBy", "arg": 2},
                               {"target": "Back", "type": "Door", "op": "Say", "arg": "hi"},
                               {"target": "Back", "type": "Door", "op": "Take", "arg": {"object": "Door"}}])",
                           R"([{"target": "Back", "type": "Door", "op": "OpenBy"},
                               {"target": "Door", "type": "Door", "op": "OpenBy", "arg": 0.25}])");
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(log.Errors(), 0);
  Probe* probe = panel->GetComponent<Probe>();
  Door* door = panel->FindChild("Door")->GetComponent<Door>();
  Door* back = panel->FindChild("Back")->GetComponent<Door>();

  probe->onFire.Raise();
  EXPECT_EQ(door->opened, 1);
  EXPECT_FLOAT_EQ(door->amount, 2.0f);  // an int argument is taken for a float
  EXPECT_EQ(back->said, "hi");
  // The object argument is itself a path from the template root: the call runs on Back but hands
  // it the Door child.
  EXPECT_EQ(back->given, panel->FindChild("Door"));

  probe->onValue.Raise(0.75f);
  EXPECT_FLOAT_EQ(back->amount, 0.75f);  // no fixed argument: the payload
  EXPECT_FLOAT_EQ(door->amount, 0.25f);  // fixed argument wins over the payload
}

TEST_F(EventTest, RuntimeListenersFollowPersistentCallsAndCanLeave) {
  GameObject* panel = Wire(R"([{"target": "Door", "type": "Door", "op": "Open"}])", "[]");
  Probe* probe = panel->GetComponent<Probe>();
  Door* door = panel->FindChild("Door")->GetComponent<Door>();
  std::vector<int> seen;
  Connection first = probe->onFire.Connect([&] { seen.push_back(door->opened); });
  // Declared apart from its assignment so that the lambda can capture it by reference and later
  // disconnect itself.
  Connection second;
  second = probe->onFire.Connect([&] {
    seen.push_back(100);
    second.Disconnect();  // leaving during the raise
  });
  probe->onFire.Raise();
  probe->onFire.Raise();
  // The bound Open runs before the listeners, so the first raise records 1 and then 100. The
  // second listener has left by the next raise, which adds only 2.
  EXPECT_EQ(seen, (std::vector<int>{1, 100, 2}));
  first.Disconnect();
  probe->onFire.Raise();
  EXPECT_EQ(seen.size(), 3u);
  // The third raise still reaches the bound call, although no listener is left.
  EXPECT_EQ(door->opened, 3);
}

TEST_F(EventTest, DestroyedTargetsAndOwnersAreSkipped) {
  GameObject* panel = Wire(R"([{"target": "Door", "type": "Door", "op": "Open"},
                               {"target": "Back", "type": "Door", "op": "Open"}])",
                           "[]");
  Probe* probe = panel->GetComponent<Probe>();
  Door* back = panel->FindChild("Back")->GetComponent<Door>();
  GameObject* listenerObject = scene.CreateObject("Listener");
  Component* owner = listenerObject->AddComponent<Door>();
  int heard = 0;
  // The listener is tied to a component as its owner, and must stay silent once that owner is
  // destroyed.
  probe->onFire.Connect(owner, [&] { ++heard; });

  scene.Destroy(panel->FindChild("Door"));
  scene.Destroy(listenerObject);
  // A frame passes between the destruction and the raise, so the event meets targets that are
  // already gone.
  Frames(1);
  probe->onFire.Raise();
  // The call bound to the destroyed Door comes first in the list, and skipping it must not stop
  // the one after it.
  EXPECT_EQ(back->opened, 1);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(EventTest, InvokeByNameGoesThroughTheRegistry) {
  GameObject* o = scene.CreateObject("Gun");
  Probe* probe = o->AddComponent<Probe>();
  // Due after 0.05 seconds: it has not run after the first two frames, but has after three more.
  probe->Invoke("Fire", 0.05f);
  probe->Invoke("Jump", 0.0f);
  probe->Invoke("SetSpeed", 0.0f);  // needs an argument a delayed call cannot give
  Frames(2);
  EXPECT_EQ(probe->fired, 0);
  // A bad delayed call is reported in the log when it comes due, and the pending Fire is not
  // disturbed.
  EXPECT_TRUE(Logged("Invoke: \"Gun\" has no operation \"Jump\""));
  EXPECT_TRUE(Logged("operation \"Probe.SetSpeed\" of \"Gun\" needs a float argument"));
  Frames(3);
  EXPECT_EQ(probe->fired, 1);

  auto& registry = ComponentRegistry::Instance();
  // An int is accepted where a float is wanted, but a string is not. The result also tells a bad
  // argument from an operation that does not exist.
  EXPECT_EQ(registry.Call(*probe, "SetSpeed", 7), ComponentRegistry::CallResult::Called);
  EXPECT_FLOAT_EQ(probe->speed, 7.0f);
  EXPECT_EQ(registry.Call(*probe, "SetSpeed", std::string("fast")),
            ComponentRegistry::CallResult::BadArgument);
  EXPECT_EQ(registry.Call(*probe, "Nope"), ComponentRegistry::CallResult::NoOperation);
}

TEST_F(EventTest, PhysicsPayloadsTravelAsPointersAndReferencesNeedALiveOne) {
  Door* door = scene.CreateObject("Door")->AddComponent<Door>();
  auto& registry = ComponentRegistry::Instance();
  // The cast gives null a type, so the registry can match it to the pointer parameter and make the
  // call.
  EXPECT_EQ(registry.Call(*door, "Touch", static_cast<Collider2D*>(nullptr)),
            ComponentRegistry::CallResult::Called);
  EXPECT_EQ(door->touches, 1);
  // A reference cannot be bound to null, so the call is refused before Hit runs and the hit count
  // stays 0.
  EXPECT_EQ(registry.Call(*door, "Hit", static_cast<const Contact2D*>(nullptr)),
            ComponentRegistry::CallResult::BadArgument);
  EXPECT_EQ(registry.Call(*door, "Hit", 1.0f), ComponentRegistry::CallResult::BadArgument);
  EXPECT_EQ(door->hits, 0);
  // Physics raises its events with references; the payload reaches operations as a pointer.
  [[maybe_unused]] auto raise = [](Event<Collider2D&>& e, Collider2D& c) { e.Raise(c); };
  Collider2D* collider = nullptr;
  // A pointer payload keeps its type even when null, a double is narrowed to float, and two values
  // together fit no single argument and become monostate.
  EXPECT_TRUE(std::holds_alternative<Collider2D*>(ToOperationArg(collider)));
  EXPECT_TRUE(std::holds_alternative<float>(ToOperationArg(0.5)));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(ToOperationArg(1, 2)));
}

}  // namespace
