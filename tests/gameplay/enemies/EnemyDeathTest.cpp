/*
 * Kills standard enemies by bullet, contact, blast and kill order, and checks the cause reported,
 * the headshot count and the state of the fallen body. Each test walks a table of cases inside one
 * scene: it builds a room, makes an enemy, causes the hit, runs frames and reads the hub log.
 * Between cases the scene is emptied except for the hub, whose log is then reset, so that the
 * listeners go on working while nothing of the last case remains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "core/GameData.h"
#include "engine/data/Project.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMesh.h"
#include "gameplay/enemies/EnemyTriggerCollider.h"
#include "gameplay/enemies/StandardEnemy.h"
#include "gameplay/props/ExplosionBox.h"

using namespace engine;
using enemiestest::EnemyFixture;

namespace {

class EnemyDeathTest : public EnemyFixture {
 protected:
  static std::string TorsoLook(GameObject* enemy) {
    const SpriteMeshPart* part = enemy->FindChild("Torso")->GetComponent<SpriteMesh>()->Part("Torso");
    // A missing part gives an empty look, so the comparison fails instead of the test crashing.
    return part ? part->look : "";
  }
  static bool Fallen(GameObject* enemy) { return enemy->GetComponent<Ragdoll2D>()->RagdollEnabled(); }
  int BloodPlaying() const {
    int n = 0;
    // Counts the splashes that are playing now; the effect pool may also hold idle ones, which are
    // left out.
    for (auto* p : world.scene.FindObjectsOfType<ParticleSystem>())
      n += p->Object().Name().find("BloodSplash") != std::string::npos && p->IsPlaying();
    return n;
  }
  // A free body on a layer, flung at the enemy's standing box from its left.
  GameObject* Fling(std::string_view layer, float speed, float y = 0.2f) {
    GameObject* o = GetScene().CreateObject("Thrown");
    o->SetLayer(engine::Project::LayerIndex(layer));
    o->GetTransform().SetPosition({-1.0f, y, 0});
    auto* body = o->AddComponent<Rigidbody2D>();
    // Without gravity of its own the body keeps to its height and meets the enemy at the speed
    // asked for.
    body->SetGravityScale(0);
    o->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    body->SetVelocity({speed, 0});
    return o;
  }
};

TEST_F(EnemyDeathTest, ABulletThroughTheZoneKillsAndOnlyAHeadHitCountsAsAHeadshot) {
  struct Case {
    const char* what;
    float y;
    int headshots;
  };
  // All three shots fly level from x = -3, so the height alone decides: 0.2 meets the chest, while
  // 0.86 and 1.1 meet the head.
  for (const Case& c : {Case{"chest", 0.2f, 0}, Case{"head", 0.86f, 1}, Case{"crown", 1.1f, 1}}) {
    SCOPED_TRACE(c.what);
    Room();
    NoGravity();
    GameObject* enemy = Enemy({0, 0});
    Frames(1);
    // Read while the enemy lives, to compare with the look after death.
    const std::string living = TorsoLook(enemy);
    BulletBehaviour* bullet = Fire({-3.0f, c.y}, {1, 0});
    // Stops at the first frame that reports a death, so the speeds and the blood are read right
    // after the hit and not once they have faded.
    for (int i = 0; i < 20 && hub->causes.empty(); ++i) Frames(1);
    // The bullet crosses the body instead of bouncing back off it.
    EXPECT_GT(bullet->GetComponent<Rigidbody2D>()->Velocity().x, 0.0f);
    EXPECT_GT(enemy->GetComponent<Ragdoll2D>()->rootBone->Velocity().Length(), 0.0f);
    EXPECT_GE(BloodPlaying(), 1);
    Frames(10);
    EXPECT_EQ(hub->causes, std::vector<DeathCause>{DeathCause::Bullet});
    EXPECT_EQ(hub->headshots, c.headshots);
    EXPECT_TRUE(Fallen(enemy));
    // Death strips the components that made it an enemy and turns its standing box off; the object
    // stays as a ragdoll.
    EXPECT_EQ(enemy->GetComponent<NPCEntity>(), nullptr);
    EXPECT_EQ(enemy->GetComponent<StandardEnemy>(), nullptr);
    EXPECT_FALSE(enemy->GetComponent<BoxCollider2D>()->Enabled());
    EXPECT_NE(TorsoLook(enemy), living);
    EXPECT_NE(TorsoLook(enemy).find("Killed"), std::string::npos) << TorsoLook(enemy);
    EXPECT_FALSE(enemy->GetComponent<Skins::EnemySkin>()->Alive());
    // Loops over a copy, because destroying a root changes the scene's own list. The hub is spared
    // since its listeners end with it.
    for (auto& root : std::vector<GameObject*>(GetScene().Roots()))
      if (root != &hub->Object()) GetScene().DestroyNow(root);
    hub->Reset();
  }
}

// The zone hears of a bullet only after the step that follows the overlap, when a fast bullet may
// already be past the head; wherever in its step the bullet starts, a shot through the head counts.
TEST_F(EnemyDeathTest, AShotThroughTheHeadCountsWhereverTheBulletIsWhenTheZoneHears) {
  struct Case {
    const char* what;
    Vec2 from;
    Vec2 aim;
    int headshots;
  };
  // The slanting shot starts at (-3, 3.86) and drops one unit for each unit across, so it passes x
  // = 0 at y = 0.86, the head height of the level shots. The shot from below and the one at x =
  // 0.42 still kill, but must not count as headshots.
  const std::vector<Case> cases = {
      {"down through the head", {0, 4.0f}, {0, -1}, 1},
      {"down, fast first leg", {0, 4.0f}, {0, -2}, 1},
      {"down the head's edge", {0.25f, 4.0f}, {0, -1}, 1},
      {"slanting down into the head", {-3.0f, 3.86f}, {1, -1}, 1},
      {"up from the feet", {0, -4.0f}, {0, 1}, 0},
      {"down beside the head", {0.42f, 4.0f}, {0, -1}, 0},
  };
  constexpr int PHASES = 10;  // start points a tenth of a step apart
  for (const Case& c : cases) {
    for (int phase = 0; phase < PHASES; ++phase) {
      SCOPED_TRACE(std::string(c.what) + ", phase " + std::to_string(phase));
      Room();
      NoGravity();
      Enemy({0, 0});
      Frames(1);
      // The distance along the aim in one physics step, which grows with the aim's length: with a
      // step of 0.02 seconds, an aim of length 2 gives 2 * 25 * 0.02 = 1 unit.
      const Vec2 step = c.aim.Normalized() * (c.aim.Length() * 25.0f * Time::FixedDeltaTime());
      // Phase 3 starts three tenths of a step further on. The last phase is nine tenths, as a
      // whole step would repeat phase 0.
      Fire(c.from + step * (phase / static_cast<float>(PHASES)), c.aim);
      for (int i = 0; i < 30 && hub->causes.empty(); ++i) Frames(1);
      EXPECT_EQ(hub->causes, std::vector<DeathCause>{DeathCause::Bullet});
      EXPECT_EQ(hub->headshots, c.headshots);
      for (auto& root : std::vector<GameObject*>(GetScene().Roots()))
        if (root != &hub->Object()) GetScene().DestroyNow(root);
      hub->Reset();
    }
  }
}

TEST_F(EnemyDeathTest, AContactKillsFromTheThresholdSpeedAndNamesWhatHit) {
  struct Case {
    const char* layer;
    float speed;
    std::vector<DeathCause> causes;
  };
  // The pair at 4.0 and 3.99 pins the threshold as inclusive. The trampoline and the grenade come
  // at twice that speed and still kill nobody, so there the layer decides and not the speed.
  const std::vector<Case> cases = {
      {"Default", 4.0f, {DeathCause::OtherObject}},
      {"Default", 3.99f, {}},
      {"Enemy", 4.0f, {DeathCause::OtherEnemy}},
      {"Trampoline", 8.0f, {}},
      {"Grenade", 8.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layer) + " at " + std::to_string(c.speed));
    Room();
    NoGravity();
    GameObject* enemy = Enemy({0, 0});
    Fling(c.layer, c.speed);
    Frames(30);
    EXPECT_EQ(hub->causes, c.causes);
    // The body falls exactly when a cause was reported, so a silent death fails as well.
    EXPECT_EQ(Fallen(enemy), !c.causes.empty());
    if (!c.causes.empty()) {
      // A later blow on the dead body reports nothing more.
      Fling("Default", 8.0f, 0.6f);
      Frames(30);
      // The list is compared whole, so a second entry for the same enemy would fail.
      EXPECT_EQ(hub->causes, c.causes);
    }
    for (auto& root : std::vector<GameObject*>(GetScene().Roots()))
      if (root != &hub->Object()) GetScene().DestroyNow(root);
    hub->Reset();
  }
}
// A blast or kill order carrying a broken force still kills, and the body falls with finite values.
TEST_F(EnemyDeathTest, ABrokenForceStillKillsAndNoBodyTurnsNaN) {
  constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
  constexpr float ENDLESS = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    bool blast;
    Vec2 force;
    DeathCause cause;
  };
  const std::vector<Case> cases = {
      {"blast, not a number", true, {NOT_A_NUMBER, 1}, DeathCause::Explosion},
      {"blast, endless", true, {ENDLESS, -ENDLESS}, DeathCause::Explosion},
      {"kill order, not a number", false, {0, NOT_A_NUMBER}, DeathCause::OtherObject},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room();
    // Gravity stays on in this test, so the body needs ground to fall on.
    Ground(-0.8f);
    GameObject* enemy = Enemy({0, 0});
    Frames(1);
    auto* entity = enemy->GetComponent<NPCEntity>();
    if (c.blast) {
      entity->OnExplosion(c.force);
    } else {
      // The point of the blow is finite; the force alone is broken.
      entity->Kill({0, 0.5f}, c.force);
    }
    // Gives a broken value time to spread through the joints from one bone to the next before the
    // bones are read.
    Frames(20);
    EXPECT_EQ(hub->causes, std::vector<DeathCause>{c.cause});
    EXPECT_TRUE(Fallen(enemy));
    // Goes through the whole body, since one broken bone may sit far from the point that was hit.
    for (auto* bone : enemy->GetComponentsInChildren<Rigidbody2D>()) {
      EXPECT_TRUE(bone->Position().IsFinite()) << bone->Object().Name();
      EXPECT_TRUE(bone->Velocity().IsFinite()) << bone->Object().Name();
    }
    // The physics world turns a broken value away with an error line; none reached it.
    EXPECT_EQ(log.Errors(), 0);
    for (auto& root : std::vector<GameObject*>(GetScene().Roots()))
      if (root != &hub->Object()) GetScene().DestroyNow(root);
    hub->Reset();
  }
}
}  // namespace
