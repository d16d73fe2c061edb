/*
 * Takes an enemy to its death in several ways and compares what the fixture's hub recorded: the
 * order of events, the cause, and which controller and ragdoll came with them. A test builds a
 * room, places the enemy and runs a frame so that the spawn notice is in before any harm is done.
 * It then harms the enemy, runs more frames and compares whole lists, so a missing, doubled or
 * misplaced notice fails. The hub keeps its lists between rounds, so a looping test must clear it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "gameplay/enemies/StandardEnemy.h"
#include "gameplay/props/ExplosionBox.h"

using namespace engine;
using enemiestest::EnemyFixture;
using Events = std::vector<std::string>;

namespace {

class EnemyHubTest : public EnemyFixture {
 protected:
  // Walks a copy of the root list, because destroying a root changes the scene's own list during
  // the walk. The hub's object is spared since the next round records into it again.
  void Clear() {
    for (auto& root : std::vector<GameObject*>(GetScene().Roots()))
      if (root != &hub->Object()) GetScene().DestroyNow(root);
    hub->Reset();
  }
};

TEST_F(EnemyHubTest, EachDeathReportsToTheHubInItsOwnOrderWithTheEnemyAndItsBody) {
  struct Case {
    const char* what;
    float shotHeight;  // a blast when negative
    DeathCause cause;
    Events events;
  };
  const std::vector<Case> cases = {
      {"chest shot", 0.2f, DeathCause::Bullet, {"spawned", "ragdoll", "died", "death"}},
      {"head shot", 0.86f, DeathCause::Bullet, {"spawned", "headshot", "ragdoll", "died", "death"}},
      {"blast", -1.0f, DeathCause::Explosion, {"spawned", "ragdoll", "died", "death"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room();
    NoGravity();
    GameObject* enemy = Enemy({0, 0});
    Frames(1);
    auto* controller = enemy->GetComponent<EnemyController>();
    auto* ragdoll = enemy->GetComponent<Ragdoll2D>();
    if (c.shotHeight >= 0) {
      Fire({-3.0f, c.shotHeight}, {1, 0});
    } else {
      // The box stands to the right of the enemy, at x = 1.5, so the blast must push the body
      // left, to a negative x velocity.
      GameObject* box = Instantiate("Prefabs/Props/ExplosionBox", nullptr, Vec3{1.5f, 0.2f, 0});
      box->GetComponent<ExplosionBox>()->Explode(0);
    }
    Frames(30);
    EXPECT_EQ(hub->events, c.events);
    EXPECT_EQ(hub->causes, std::vector<DeathCause>{c.cause});
    EXPECT_EQ(hub->spawned, std::vector<EnemyController*>{controller});
    EXPECT_EQ(hub->died, std::vector<EnemyController*>{controller});
    EXPECT_EQ(hub->ragdolls, std::vector<Ragdoll2D*>{ragdoll});
    EXPECT_TRUE(ragdoll->RagdollEnabled());
    if (c.cause == DeathCause::Explosion) {
      // Thrown away from the blast.
      EXPECT_LT(ragdoll->rootBone->Velocity().x, 0.0f);
    }
    Clear();
  }
}

TEST_F(EnemyHubTest, AnEnemyOutOfViewDiesOnceAndItsBodyStaysWhereItLeft) {
  Room(2.0f);  // half height 2, so 3 counts as out of view
  NoGravity();
  GameObject* enemy = Enemy({0, 0});
  Frames(1);
  auto* ragdoll = enemy->GetComponent<Ragdoll2D>();
  // The root is set drifting by hand: at 6 units a second it passes the height of 3 after about
  // half a second.
  ragdoll->rootBone->SetBodyType(RigidbodyType2D::Dynamic);
  ragdoll->rootBone->SetGravityScale(0);
  ragdoll->rootBone->SetVelocity({0, 6});
  Frames(60);
  // Here the ragdoll notice comes last, after the death, while a shot or blast raises it before
  // "died".
  EXPECT_EQ(hub->events, (Events{"spawned", "died", "death", "ragdoll"}));
  EXPECT_EQ(hub->causes, std::vector<DeathCause>{DeathCause::OutOfCamera});
  EXPECT_GT(enemy->GetTransform().Position().y, 3.0f);
  const Vec2 left = ragdoll->rootBone->Position();
  Frames(30);
  // An exact match is meant: the body is stopped, not merely slowed.
  EXPECT_EQ(ragdoll->rootBone->Position(), left);
  EXPECT_EQ(hub->causes.size(), 1u);
}

TEST_F(EnemyHubTest, AnEnemyWithoutABodyStillDiesAndReports) {
  Room();
  NoGravity();
  GameObject* enemy = Build(R"({"name": "Bodiless", "layer": "Enemy", "components": [
      {"type": "NPCEntity", "hitParticlesID": "HitSparks", "bloodParticlesID": "BloodSplash"},
      {"type": "StandardEnemy"}]})");
  Frames(1);
  auto* controller = enemy->GetComponent<EnemyController>();
  enemy->GetComponent<NPCEntity>()->OnExplosion({5, 0});
  Frames(2);
  EXPECT_EQ(hub->events, (Events{"spawned", "died", "death"}));
  EXPECT_EQ(hub->died, std::vector<EnemyController*>{controller});
  EXPECT_EQ(hub->causes, std::vector<DeathCause>{DeathCause::Explosion});
}

}  // namespace
