/*
 * Extends the body fixture with what an enemy needs to live and die in a test: more components, a
 * room, a bullet to fire and a log of the game's global notices. The constructor registers the
 * components and attaches the log, but makes no room. A test calls Room first, then Enemy and
 * Fire, advances frames and reads the hub. Static state for skins outlives a scene, so it is
 * cleared before and after each test.
 */
#pragma once

#include <string>
#include <vector>

#include "BodyFixture.h"
#include "core/CoreRegistration.h"
#include "core/GameActions.h"
#include "engine/audio/Haptics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/player/BulletBehaviour.h"
#include "gameplay/player/PlayerRegistration.h"
#include "gameplay/props/PropsRegistration.h"
#include "meta/skins/EnemiesSkinsSetter.h"
#include "meta/skins/SkinsRegistration.h"

namespace enemiestest {

inline constexpr const char* STANDARD_ENEMY = "Prefabs/Enemies/EnemyStandard";
inline constexpr const char* BIG_ENEMY = "Prefabs/Enemies/EnemyBig";

// Writes down the hub's enemy notices in the order they arrive; its listeners end with it.
class HubLog : public engine::Component {
 public:
  std::vector<std::string> events;
  std::vector<DeathCause> causes;
  // Kept for comparing identity; the log does not keep the controllers alive.
  std::vector<EnemyController*> died;
  std::vector<EnemyController*> spawned;
  int headshots = 0;

  void Spawned(EnemyController& e) {
    spawned.push_back(&e);
    events.push_back("spawned");
  }
  void Died(EnemyController& e) {
    died.push_back(&e);
    events.push_back("died");
  }
  void Death(DeathCause c) {
    causes.push_back(c);
    events.push_back("death");
  }
  void Ragdoll(Ragdoll2D& r) {
    ragdolls.push_back(&r);
    events.push_back("ragdoll");
  }
  std::vector<Ragdoll2D*> ragdolls;
  // Empties the lists but leaves the listeners attached, so one hub serves several cases in a
  // test.
  void Reset() {
    events.clear();
    causes.clear();
    died.clear();
    spawned.clear();
    ragdolls.clear();
    headshots = 0;
  }
  void Headshot() {
    ++headshots;
    events.push_back("headshot");
  }
};

// A level's room for enemies: the main camera, the effect pool, the enemy looks of world 1, the game's
// components and a hub log.
class EnemyFixture : public BodyFixture {
 protected:
  EnemyFixture() {
    auto& registry = engine::ComponentRegistry::Instance();
    RegisterCoreComponents(registry);
    RegisterPropsComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterSkinsComponents(registry);
    engine::InstallDataLayer();
    ForgetEnemyLooks();
    // Tests still read a bullet, such as its speed, after it has hit.
    BulletBehaviour::DESTROY_BULLETS = false;
    Listen();
  }
  ~EnemyFixture() override {
    // Runs before the base class takes the scene down, and over a copy, because each destruction
    // changes the list of roots. The looks are forgotten last, when no object is left to use them.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(GetScene().Roots()))
      GetScene().DestroyNow(root);
    ForgetEnemyLooks();
  }

  static void ForgetEnemyLooks() {
    Skins::EnemiesSkinsSetter::LoadedSkinAtlas() = engine::AssetRef<Skins::EnemyAtlasesList>();
    // An id that is not world 1, so the looks cached by an earlier test do not pass for those of
    // the room.
    Skins::EnemiesSkinsSetter::loadedAtlasWorldId = -1;
  }

  void Listen() {
    using Observable::Callback;
    // The hub is an object in the scene like the others: a test that clears the scene between
    // cases has to spare it or lose the notices.
    hub = GetScene().CreateObject("HubLog")->AddComponent<HubLog>();
    GameActions::OnEnemySpawned.Add(Callback<EnemyController&>::Of(hub, &HubLog::Spawned));
    GameActions::OnSpecificEnemyDie.Add(Callback<EnemyController&>::Of(hub, &HubLog::Died));
    GameActions::OnEnemyDeath.Register(Callback<DeathCause>::Of(hub, &HubLog::Death));
    GameActions::OnRagdollCreated.Add(Callback<Ragdoll2D&>::Of(hub, &HubLog::Ragdoll));
    GameActions::OnEnemyHeadshot.Add(Callback<>::Of(hub, &HubLog::Headshot));
  }

  // Camera, pool and looks come before the enemies, which look them up when they are made.
  void Room(float orthographicSize = 8.0f) {
    engine::GameObject* eye = GetScene().CreateObject("Camera");
    eye->GetTransform().SetPosition({0, 0, -10});
    // The default of 8 shows y from -8 to 8 around the middle; a boss or enemy beyond the view may
    // fall under off-screen rules.
    eye->AddComponent<engine::Camera>()->orthographicSize = orthographicSize;
    engine::Instantiate("Prefabs/Effects/EffectsPool");
    Build(R"({"name": "EnemiesSkins", "components": [{"type": "Skins.EnemiesSkinsSetter",
        "worldsVisuals": "WorldLooks/WorldsVisuals", "currentWorldId": 1}]})");
  }
  engine::GameObject* Enemy(engine::Vec2 at, const char* path = STANDARD_ENEMY) {
    return engine::Instantiate(path, nullptr, engine::Vec3(at));
  }
  BulletBehaviour* Fire(engine::Vec2 at, engine::Vec2 aim) {
    engine::GameObject* shot = engine::Instantiate("Prefabs/Weapons/Bullet", nullptr, engine::Vec3(at));
    auto* bullet = shot->GetComponent<BulletBehaviour>();
    // The aim is passed on unnormalised, so its length counts as well as its direction: (0, -2)
    // flies faster than (0, -1).
    bullet->Shoot({aim, 0});
    return bullet;
  }
  // Set on the scene's physics world and not on single bodies, so bodies made afterwards float
  // too.
  void NoGravity() { engine::PhysicsWorld::Of(GetScene()).SetGravity({0, 0}); }

  // Owned by the scene, and valid until its object is destroyed.
  HubLog* hub = nullptr;
};

}  // namespace enemiestest
