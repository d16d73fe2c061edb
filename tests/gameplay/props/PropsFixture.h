#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/CoreRegistration.h"
#include "core/CoreSceneFixture.h"
#include "core/GameActions.h"
#include "core/GameData.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/props/PropsRegistration.h"
#include "ui/hud/HudRegistration.h"
#include "ui/widgets/WidgetsRegistration.h"

namespace propstest {

// A headless scene with every component type registered and the templates read from the data folder;
// no gravity, so pushes and impacts are the test's own.
class PropsFixture : public coretest::CoreSceneFixture {
 public:
  PropsFixture() {
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterCoreComponents(registry);
    RegisterPropsComponents(registry);
    RegisterHudComponents(registry);      // the coin trail
    RegisterWidgetsComponents(registry);  // the tweens props hold
    engine::InstallDataLayer();
    engine::PhysicsWorld::Of(GetScene()).SetGravity({0.0f, 0.0f});
  }

  // Objects a test keeps across frames are held by handle: one the game destroyed reads as empty.
  void DestroyIfAlive(engine::ObjectRef object) {
    if (object) GetScene().Destroy(object.Get());
  }
  engine::GameObject* Prop(const std::string& name, engine::Vec2 at = {}) {
    engine::GameObject* o = engine::Instantiate("Prefabs/Props/" + name, nullptr, {at, 0.0f});
    EXPECT_NE(o, nullptr) << name;
    return o;
  }

  // A small free body, on a named layer.
  engine::GameObject* Body(const char* name, engine::Vec2 at, std::string_view layer = "Default",
                           float radius = 0.05f) {
    engine::GameObject* o = GetScene().CreateObject(name);
    o->SetLayer(engine::Project::LayerIndex(layer));
    o->GetTransform().SetPosition({at, 0.0f});
    o->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    return o;
  }

  // A contact as physics hands it to `receiver`, from a collider on `layer` at `speed`.
  engine::Contact2D ContactFrom(engine::GameObject& receiver, std::string_view layer, float speed) {
    engine::GameObject* other = Body("Other", {50.0f, 50.0f}, layer);
    engine::Contact2D contact;
    contact.collider = receiver.GetComponent<engine::Collider2D>();
    contact.otherCollider = other->GetComponent<engine::Collider2D>();
    contact.rigidbody = receiver.GetComponent<engine::Rigidbody2D>();
    contact.otherRigidbody = other->GetComponent<engine::Rigidbody2D>();
    contact.relativeVelocity = {0.0f, -speed};
    return contact;
  }

  std::size_t CountNamed(std::string_view name) {
    std::size_t n = 0;
    for (engine::GameObject* root : GetScene().Roots())
      if (root->Name() == name && !root->IsDestroying()) ++n;
    return n;
  }
};

}  // namespace propstest

namespace propstest {

// Counts raises of one hub event for the life of the test.
class HubTally {
 public:
  explicit HubTally(const Observable::ClassWideEvent<>& event) : event_(event) { event_.Add(Callback()); }
  ~HubTally() { event_.Remove(Callback()); }
  HubTally(const HubTally&) = delete;
  HubTally& operator=(const HubTally&) = delete;

  int count = 0;

 private:
  void Heard() { ++count; }
  Observable::Callback<> Callback() { return Observable::Callback<>::Of(this, &HubTally::Heard); }
  const Observable::ClassWideEvent<>& event_;
};

}  // namespace propstest
