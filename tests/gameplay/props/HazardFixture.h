/*
 * Extends the enemy test room with helpers that spawn prop prefabs, build bare physics bodies,
 * count scene objects by name and put whole object trees on another layer. What they create goes
 * into the running scene, so tests can step it and count what is left.
 */
#pragma once

#include <string>
#include <vector>

#include "../enemies/EnemyFixture.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace propstest {

// A level's room with every game component, for the props that harm or push the characters.
class HazardFixture : public enemiestest::EnemyFixture {
 protected:
  // A prefab that fails to load is reported, but the test runs on and gets null. The turn is in
  // degrees about z.
  engine::GameObject* Prop(const std::string& name, engine::Vec2 at = {}, float turn = 0.0f) {
    engine::GameObject* o = engine::Instantiate("Prefabs/Props/" + name, nullptr, engine::Vec3(at));
    EXPECT_NE(o, nullptr) << name;
    if (o && turn != 0.0f) o->GetTransform().SetEulerAngles({0, 0, turn});
    return o;
  }
  // A small free body without gravity on a named layer.
  engine::GameObject* Probe(const char* name, engine::Vec2 at, std::string_view layer = "Default",
                            float radius = 0.1f) {
    engine::GameObject* o = GetScene().CreateObject(name);
    o->SetLayer(engine::Project::LayerIndex(layer));
    o->GetTransform().SetPosition({at, 0.0f});
    o->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    return o;
  }
  // Looks at root objects alone: a child with that name is not counted, nor is a root already
  // being destroyed.
  std::size_t CountNamed(std::string_view name) {
    std::size_t n = 0;
    for (engine::GameObject* root : GetScene().Roots())
      if (root->Name() == name && !root->IsDestroying()) ++n;
    return n;
  }
  static void SetLayerDeep(engine::GameObject& o, std::string_view layer) {
    o.SetLayer(engine::Project::LayerIndex(layer));
    for (engine::GameObject* child : o.Children()) SetLayerDeep(*child, layer);
  }
};

}  // namespace propstest
