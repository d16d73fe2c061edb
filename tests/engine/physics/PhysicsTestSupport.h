/*
 * Common ground for the physics tests: a fixture that builds scene objects and steps them, a
 * component that records contact notices, and a capture for error lines. A test usually creates
 * objects with the builders, attaches a ContactLog through LogOn, calls Step, and then compares
 * the strings that LinesWith picks out. All logs of one fixture write to the same list, so its
 * order shows how notices of different objects interleave.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace physicstest {

using namespace engine;

// Writes every contact and zone notice it receives as "<object>.<Notice>:<other object>".
class ContactLog : public Component {
 public:
  // Holds a reference, so the vector must outlive the component.
  ContactLog(std::vector<std::string>& lines) : lines_(lines) {}  // NOLINT
  // Everything is recorded before onBegin runs, so a callback that moves or destroys things cannot
  // change the snapshot. The first three vectors share an index per notice; bodyPositionsAtBegin
  // grows only when the object has a Rigidbody2D and may be shorter.
  void OnContactBegin(const Contact2D& c) override {
    Add("Begin", c.OtherObject());
    begins.push_back(c);
    stepsAtBegin.push_back(PhysicsWorld::Of(GetScene()).StepCount());
    positionsAtBegin.push_back(GetTransform().Position().XY());
    if (auto* body = GetComponent<Rigidbody2D>()) bodyPositionsAtBegin.push_back(body->Position());
    if (onBegin) onBegin(c);
  }
  // Only counted, so that repeated stay notices do not fill the lines that tests compare exactly.
  void OnContactStay(const Contact2D& c) override {
    ++stays;
    (void)c;
  }
  void OnContactEnd(const Contact2D& c) override { Add("End", c.OtherObject()); }
  void OnZoneEnter(Collider2D& other) override { Add("ZoneEnter", other.Object()); }
  void OnZoneExit(Collider2D& other) override { Add("ZoneExit", other.Object()); }

  std::vector<Contact2D> begins;
  std::vector<std::uint64_t> stepsAtBegin;
  std::vector<Vec2> positionsAtBegin;
  std::vector<Vec2> bodyPositionsAtBegin;
  int stays = 0;
  std::function<void(const Contact2D&)> onBegin;

 private:
  void Add(const char* what, GameObject& other) {
    lines_.push_back(Object().Name() + "." + what + ":" + other.Name());
  }
  std::vector<std::string>& lines_;
};

// Collects error lines while alive.
struct ErrorCapture {
  // The sink gets this object as a raw pointer, so the capture must stay at one address while
  // alive. Captures do not nest: the destructor clears the sink instead of putting an earlier one
  // back.
  ErrorCapture() {
    Log::SetQuiet(true);
    Log::SetSink(
        [](LogLevel level, std::string_view line, void* self) {
          if (level == LogLevel::Error) static_cast<ErrorCapture*>(self)->errors.emplace_back(line);
        },
        this);
  }
  ~ErrorCapture() {
    Log::SetSink(nullptr, nullptr);
    Log::SetQuiet(false);
  }
  std::vector<std::string> errors;
};

// A base class of its own, listed before SceneFixture, so the strings are built before the scene
// and destroyed after it; ContactLog components in the scene refer to them.
struct Lines {
  std::vector<std::string> lines;
};

// A scene with a physics world; each Step() is one frame of exactly one fixed step.
class PhysicsFixture : public Lines, public enginetest::SceneFixture {
 public:
  // The scene base is complete by the time world binds to it. The layer table is global, hence the
  // reset at both ends.
  PhysicsFixture() : world(PhysicsWorld::Of(scene)) { PhysicsLayers::Global().Reset(); }
  ~PhysicsFixture() { PhysicsLayers::Global().Reset(); }

  void Step(int n = 1) { Frames(n, Time::FIXED_DELTA); }

  GameObject* Object(const std::string& name, Vec2 position, int layer = 0) {
    GameObject* o = scene.CreateObject(name);
    o->GetTransform().SetPosition(Vec3(position));
    o->SetLayer(layer);
    return o;
  }
  // A static box without a body.
  GameObject* Wall(const std::string& name, Vec2 position, Vec2 size, int layer = 0) {
    GameObject* o = Object(name, position, layer);
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    return o;
  }
  GameObject* Ball(const std::string& name, Vec2 position, float radius = 0.25f, int layer = 0) {
    GameObject* o = Object(name, position, layer);
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return o;
  }
  GameObject* Crate(const std::string& name, Vec2 position, Vec2 size = {1, 1}, int layer = 0) {
    GameObject* o = Object(name, position, layer);
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    return o;
  }
  ContactLog* LogOn(GameObject* o) { return o->AddComponent<ContactLog>(lines); }
  // rfind with position 0 matches only at the start of a line, so "Dropped." finds what that
  // object received and not lines that name it as the other object.
  std::vector<std::string> LinesWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }

  PhysicsWorld& world;
};

}  // namespace physicstest
