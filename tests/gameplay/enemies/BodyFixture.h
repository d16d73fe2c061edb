/*
 * Gives body tests a scene that steps fixed frames, with the game's data folder and the engine and
 * enemy components ready for templates. A test makes a body or a piece of ground, advances the
 * world with Frames and then reads the physics or the captured log. Derived fixtures add their own
 * components on top in their constructors.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/scene/SceneTestSupport.h"
#include "gameplay/enemies/EnemiesRegistration.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/enemies/RagdollBone.h"
#include "gameplay/enemies/WoundsManager.h"

namespace enemiestest {

inline constexpr const char* HUMANOID = "Prefabs/Characters/Humanoid";

// The game's data folder and component list, and a scene stepping fixed frames.
class BodyFixture : public ::testing::Test {
 protected:
  BodyFixture() {
    // The data root is set first, so later template loads by path resolve inside the source tree.
    engine::Resources::SetDataRoot(std::string(TS_SOURCE_DIR) + "/data");
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterEnemiesComponents(registry);
    engine::InstallDataLayer();
  }

  void Frames(int n) { world.Frames(n); }
  engine::Scene& GetScene() { return world.scene; }

  engine::GameObject* Body(engine::Vec2 at = {0, 0}) {
    return engine::Instantiate(HUMANOID, nullptr, engine::Vec3(at));
  }
  engine::GameObject* Build(const char* json) {
    auto t = engine::Template::Parse("Fixture", "Prefabs/Fixture.json", json);
    // A parse failure marks the test failed but returns null here, so callers get no object.
    EXPECT_TRUE(t);
    return t ? engine::Instantiate(*t) : nullptr;
  }
  engine::GameObject* Ground(float top, float halfWidth = 6) {
    engine::GameObject* g = GetScene().CreateObject("Ground");
    // The box is 1 unit high and centred on its object, so a top at -2.6 puts the centre at -3.1.
    g->GetTransform().SetPosition({0, top - 0.5f, 0});
    g->AddComponent<engine::BoxCollider2D>()->SetSize({halfWidth * 2, 1});
    return g;
  }
  static void Drop(engine::GameObject* body) {
    body->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
  }
  static bool Finite(engine::Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  }

  // Declared before the scene, so it is destroyed after it and still catches errors logged during
  // teardown.
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
};

}  // namespace enemiestest
