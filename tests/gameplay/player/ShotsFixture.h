/*
 * Sets up a scene for shooting tests: it spawns weapons from their templates, builds walls that
 * count bullet strikes and places loose bodies for blasts to push. The base fixture prepares
 * screen, camera and player components first, and this one adds its registrations on top. A
 * typical test encloses the origin with walls, fires a bullet, runs frames and sums the strikes
 * over the walls. The switch for destroying bullets is shared by the whole process, so it is
 * cleared on both entry and exit.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "PlayerTestSupport.h"
#include "core/CoreRegistration.h"
#include "engine/data/Project.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/player/BulletBehaviour.h"
#include "gameplay/player/GrenadeBehaviour.h"
#include "gameplay/props/PropsRegistration.h"

namespace playertest {

inline constexpr const char* WEAPONS = "Prefabs/Weapons/";

// Counts the bullets that strike its object.
class BulletHitCounter : public engine::Component {
 public:
  int hits = 0;
  // Counts contacts that begin, so a bullet that bounces off and returns counts again, while one
  // that stays touching does not.
  void OnContactBegin(const engine::Contact2D& contact) override {
    if (contact.OtherObject().GetComponent<BulletBehaviour>()) ++hits;
  }
};

// The player's scene with the props and the core effects registered too: shots spawn hit effects,
// explosion relays and one-shot sounds.
class ShotsFixture : public PlayerFixture {
 public:
  ShotsFixture() {
    auto& registry = engine::ComponentRegistry::Instance();
    RegisterCoreComponents(registry);
    RegisterPropsComponents(registry);
    // The base constructor has already done this once; it is repeated now that the core and props
    // components are registered as well.
    engine::InstallDataLayer();
    BulletBehaviour::DESTROY_BULLETS = false;
  }
  ~ShotsFixture() override { BulletBehaviour::DESTROY_BULLETS = false; }

  engine::GameObject* Weapon(const std::string& name, engine::Vec2 at) {
    // The joined string is a temporary that lives until the end of this statement, so the pointer
    // from c_str holds for the whole call.
    return Spawn((WEAPONS + name).c_str(), {at, 0.0f});
  }
  // The bullet is shot before any frame runs, and the aim is handed on as given, without being
  // brought to length 1.
  BulletBehaviour* FireBullet(engine::Vec2 at, engine::Vec2 aim) {
    auto* bullet = Weapon("Bullet", at)->GetComponent<BulletBehaviour>();
    bullet->Shoot({aim, 0.0f});
    return bullet;
  }
  void NoGravity() { engine::PhysicsWorld::Of(world.scene).SetGravity({0.0f, 0.0f}); }

  engine::GameObject* Wall(engine::Vec2 centre, engine::Vec2 size) {
    engine::GameObject* wall = world.scene.CreateObject("Wall");
    wall->GetTransform().SetPosition({centre, 0.0f});
    wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    wall->AddComponent<BulletHitCounter>();
    return wall;
  }
  // Sums over every counter in the scene, so walls made singly with Wall count along with those of
  // Arena.
  int ArenaHits() const {
    int n = 0;
    for (auto* counter : world.scene.FindObjectsOfType<BulletHitCounter>()) n += counter->hits;
    return n;
  }
  // Four walls around the origin, `half` metres to each inner face.
  void Arena(float half) {
    // With half = 3 this wall is centred at x -3.5 and 1 wide, so its inner face is at -3; its
    // length of 8 reaches the outer corners and leaves no gap there.
    Wall({-half - 0.5f, 0.0f}, {1.0f, 2 * half + 2});
    Wall({half + 0.5f, 0.0f}, {1.0f, 2 * half + 2});
    Wall({0.0f, -half - 0.5f}, {2 * half + 2, 1.0f});
    Wall({0.0f, half + 0.5f}, {2 * half + 2, 1.0f});
  }
  // A free body on a named layer, for blasts to push.
  engine::GameObject* Body(const char* name, engine::Vec2 at, std::string_view layer = "Default") {
    engine::GameObject* o = world.scene.CreateObject(name);
    o->SetLayer(engine::Project::LayerIndex(layer));
    o->GetTransform().SetPosition({at, 0.0f});
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    // The world's gravity may still be on, and without its pull any movement of the body comes
    // from the push.
    body->SetGravityScale(0.0f);
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    return o;
  }
  static int LiveShots() { return BulletBehaviour::BULLETS_EXISTS + GrenadeBehaviour::GRENADES_EXISTS; }
};

}  // namespace playertest
