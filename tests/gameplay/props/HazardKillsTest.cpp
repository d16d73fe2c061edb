#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HazardFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Joint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/props/LaserBehaviour.h"
#include "gameplay/props/Saw.h"
#include "gameplay/props/Spikes.h"
#include "gameplay/props/Sprinkler.h"

namespace {

using engine::GameObject;
using engine::Vec2;

class HazardKills : public propstest::HazardFixture {
 protected:
  HazardKills() { Room(); }

  // A falling enemy whose laser effector is bound to its laser death, as level templates bind it.
  GameObject* LaserTarget(Vec2 at) {
    GameObject* enemy = Enemy(at);
    Drop(enemy);
    auto* effector = enemy->AddComponent<LaserEffector>();
    engine::Ref<NPCEntity> npc(enemy->GetComponent<NPCEntity>());
    effector->OnLaserEnterAction.Connect(effector, [npc] {
      if (NPCEntity* entity = npc.Get()) entity->OnLaserEnter();
    });
    return enemy;
  }
  // The entity leaves the body once it has died.
  static bool Dead(GameObject* enemy) {
    const auto* npc = enemy->GetComponent<NPCEntity>();
    return !npc || npc->IsDead();
  }
  static int Shown(GameObject* spikes) {
    int n = 0;
    for (const auto& spike : spikes->GetComponent<Spikes>()->spawnedSpikes)
      n += spike.Get()->Object().GetChild(0)->ActiveSelf() ? 1 : 0;
    return n;
  }
};

// A loose ragdoll's parts are pinned to the strip one by one, each with its collider off and the
// spikes it lies on stained; after the fourth the strip leaves that ragdoll alone.
TEST_F(HazardKills, SpikesPinAtMostFourPartsOfARagdoll) {
  NoGravity();
  GameObject* spikes = Prop("Spikes", {0, -1});
  GameObject* body = Body({0, -0.5f});
  SetLayerDeep(*body, "Enemy");
  body->GetComponent<Ragdoll2D>()->EnableRagdoll();
  Frames(1);
  std::vector<engine::Collider2D*> parts;
  for (auto* c : body->GetComponentsInChildren<engine::Collider2D>())
    if (c->Object().Parent() && c->Enabled()) parts.push_back(c);
  ASSERT_GT(parts.size(), 5u);

  auto* strip = spikes->GetComponent<Spikes>();
  for (engine::Collider2D* part : parts) strip->OnZoneEnter(*part);
  Frames(1);

  const auto joints = spikes->GetComponents<engine::DistanceJoint2D>();
  ASSERT_EQ(joints.size(), 4u);
  for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i]->Enabled(), i >= 4) << i;
  for (std::size_t i = 0; i < joints.size(); ++i) {
    EXPECT_TRUE(joints[i]->HasJoint());
    EXPECT_LE(joints[i]->distance, Spikes::MAX_JOINT_DISTANCE);
    EXPECT_EQ(joints[i]->ConnectedBody(), parts[i]->Object().GetComponentInParent<engine::Rigidbody2D>());
  }
  EXPECT_EQ(strip->GetOpponentJointsList(*body->GetComponent<Ragdoll2D>()).size(), 4u);
  EXPECT_GT(Shown(spikes), 0);
  EXPECT_GT(CountNamed("SpikeBlood"), 0u);
}

// Colliders off the strip's layers are ignored; an enemy is killed where it stands and not pinned.
TEST_F(HazardKills, SpikesKillAnEnemyAndIgnoreOtherLayers) {
  NoGravity();
  GameObject* spikes = Prop("Spikes", {0, -3});
  GameObject* enemy = Enemy({0, -2});
  GameObject* crate = Probe("Crate", {0.5f, -2.7f}, "Default");
  Frames(1);
  auto* strip = spikes->GetComponent<Spikes>();
  strip->OnZoneEnter(*crate->GetComponent<engine::Collider2D>());
  EXPECT_TRUE(crate->GetComponent<engine::Collider2D>()->Enabled());

  strip->OnZoneEnter(*enemy->GetComponent<engine::Collider2D>());
  EXPECT_TRUE(spikes->GetComponents<engine::DistanceJoint2D>().empty());
  Frames(1);
  EXPECT_TRUE(Dead(enemy));
  EXPECT_EQ(hub->causes, std::vector<DeathCause>{DeathCause::OtherObject});
}

// A body whose own rigid body carries a spikes effector hears of the strip every step it overlaps.
TEST_F(HazardKills, SpikesTellAnOverlappingEffectorEveryStep) {
  NoGravity();
  Prop("Spikes", {0, 0});
  GameObject* inside = Probe("Inside", {0.2f, 0.3f});
  GameObject* away = Probe("Away", {3, 3});
  int insideHeard = 0, awayHeard = 0;
  inside->AddComponent<SpikesEffector>()->onSpikeEnter.Connect(inside->GetComponent<SpikesEffector>(),
                                                               [&] { ++insideHeard; });
  away->AddComponent<SpikesEffector>()->onSpikeEnter.Connect(away->GetComponent<SpikesEffector>(),
                                                             [&] { ++awayHeard; });
  const std::uint64_t steps0 = engine::PhysicsWorld::Of(GetScene()).StepCount();
  Frames(20);
  const auto steps = static_cast<int>(engine::PhysicsWorld::Of(GetScene()).StepCount() - steps0);
  ASSERT_GT(steps, 0);
  EXPECT_EQ(insideHeard, steps);
  EXPECT_EQ(awayHeard, 0);
}

// A saw spins, kills an enemy that falls on it, and tells an object with a saw callback even when no
// character is there.
TEST_F(HazardKills, ASawKillsWhatFallsOnItAndTellsItsCallbacks) {
  GameObject* saw = Prop("Saw", {0, -2});
  GameObject* enemy = Enemy({0, -0.35f});
  Drop(enemy);
  GameObject* can = Probe("Can", {3, -1.3f});
  can->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1.0f);
  Prop("Saw", {3, -2});
  int sawed = 0;
  can->AddComponent<SawCallback>()->onSawCollide.Connect(can->GetComponent<SawCallback>(), [&] { ++sawed; });
  const float turn0 = saw->FindChild("Blade")->GetTransform().EulerAngles().z;
  Frames(60);
  EXPECT_TRUE(Dead(enemy));
  ASSERT_FALSE(hub->causes.empty());
  EXPECT_EQ(hub->causes.front(), DeathCause::OtherObject);
  EXPECT_EQ(sawed, 1);
  EXPECT_NE(saw->FindChild("Blade")->GetTransform().EulerAngles().z, turn0);
}

// With nothing below, the beam is 90 long; over an obstacle it ends on it, and the collider and the
// end sparks follow.
TEST_F(HazardKills, TheLaserBeamEndsOnTheFirstObstacle) {
  NoGravity();
  GameObject* laser = Prop("Laser", {0, 4});
  auto* beam = laser->GetComponent<LaserBehaviour>();
  Frames(1);
  EXPECT_FLOAT_EQ(beam->BeamDistance(), 90.0f);

  GameObject* floor = GetScene().CreateObject("Floor");
  floor->GetTransform().SetPosition({0, 1.0f, 0});
  floor->AddComponent<engine::BoxCollider2D>()->SetSize({4, 1});
  Frames(2);
  EXPECT_NEAR(beam->BeamDistance(), 2.5f, 1e-3f);
  EXPECT_NEAR(beam->shineSpriteRenderer.Get()->size.y, 2.5f, 1e-3f);
  const auto* zone = beam->beamCollider.Get();
  EXPECT_NEAR(zone->Size().y, 2.5f, 1e-3f);
  EXPECT_NEAR(zone->Offset().y, -1.25f, 1e-3f);
  EXPECT_NEAR(beam->laserEndParticles.Get()->GetTransform().LocalPosition().y, -2.5f, 1e-3f);
}

// An enemy falling into the beam dies of the laser; an exploding laser sends the explosion notice.
TEST_F(HazardKills, ALaserKillsWithCauseLaser) {
  GameObject* laser = Prop("Laser", {-3, 8});
  laser->GetTransform().SetEulerAngles({0, 0, 90});  // the beam runs to the right, under the enemy
  GameObject* enemy = LaserTarget({0, 9});
  Frames(60);
  EXPECT_TRUE(Dead(enemy));
  EXPECT_EQ(hub->causes, std::vector<DeathCause>{DeathCause::Laser});

  GameObject* exploding = Prop("Laser", {6, 8});
  exploding->GetComponent<LaserBehaviour>()->PerformExplosion = true;
  GameObject* box = Probe("Box", {6, 7}, "Default");
  int blasts = 0, entered = 0;
  auto* effector = box->AddComponent<LaserEffector>();
  effector->OnLaserExplosionAction.Connect(effector, [&] { ++blasts; });
  effector->OnLaserEnterAction.Connect(effector, [&] { ++entered; });
  Frames(3);
  EXPECT_GE(blasts, 1);
  EXPECT_EQ(entered, 0);
}

// One laser at a time plays the sound; a silent laser going away leaves it to the one playing, and
// once that one goes the next laser to start plays it.
TEST_F(HazardKills, OneLaserAtATimePlaysTheSound) {
  const auto hum = engine::AudioClip::Load("Sounds/Click");
  ASSERT_TRUE(hum);
  const auto laser = [&](Vec2 at) {
    GameObject* o = Prop("Laser", at);
    o->GetComponent<engine::AudioSource>()->clip = hum;
    return o;
  };
  GameObject* first = laser({-2, 0});
  GameObject* second = laser({2, 0});
  Frames(1);
  EXPECT_TRUE(LaserBehaviour::InteractionSoundPlaying);
  EXPECT_TRUE(first->GetComponent<engine::AudioSource>()->IsPlaying());
  EXPECT_FALSE(second->GetComponent<engine::AudioSource>()->IsPlaying());

  GetScene().Destroy(second);
  Frames(1);
  EXPECT_TRUE(LaserBehaviour::InteractionSoundPlaying) << "the silent laser held nothing to give back";
  GameObject* third = laser({4, 0});
  Frames(1);
  EXPECT_FALSE(third->GetComponent<engine::AudioSource>()->IsPlaying());

  GetScene().Destroy(first);
  Frames(1);
  EXPECT_FALSE(LaserBehaviour::InteractionSoundPlaying);
  GameObject* fourth = laser({6, 0});
  Frames(1);
  EXPECT_TRUE(fourth->GetComponent<engine::AudioSource>()->IsPlaying());
}

class SprinklerArc : public propstest::HazardFixture {
 protected:
  // A bullet held on the arc's far end, moving slowly along x, and whether the water turned it in the
  // next physics step.
  Vec2 spot;
  bool Deflected(engine::Rigidbody2D& bullet) {
    bullet.SetPosition(spot);
    bullet.SetVelocity({0.5f, 0});
    const std::uint64_t steps = engine::PhysicsWorld::Of(GetScene()).StepCount();
    while (engine::PhysicsWorld::Of(GetScene()).StepCount() == steps) Frames(1);
    const Vec2 v = bullet.Velocity();
    return std::abs(v.x - 0.5f) > 1e-3f || std::abs(v.y) > 1e-3f;
  }
};

// The arc follows the jet's throw; water coming out deflects only as far as it has flown, and water
// already in the air goes on deflecting after the nozzle closes until it has flown the whole arc.
TEST_F(SprinklerArc, WaterDeflectsOnlyWhereItHasReached) {
  GameObject* jet = Prop("Sprinkler", {0, 0});
  auto* sprinkler = jet->GetComponent<Sprinkler>();
  sprinkler->lifeTime = 1.2f;
  const auto& arc = sprinkler->ScanPoints();
  const Vec2 nozzle = jet->FindChild("Jet")->GetTransform().Position().XY();
  const Vec2 up = jet->FindChild("Jet")->GetTransform().Up().XY();
  const float t = 1.2f;
  EXPECT_NEAR(arc[12].x, up.x * 6 * t, 1e-4f);
  EXPECT_NEAR(arc[12].y, up.y * 6 * t - 0.5f * sprinkler->Gravity() * t * t, 1e-4f);
  EXPECT_NEAR(sprinkler->Gravity(), 9.81f, 1e-4f);

  spot = nozzle + (arc[11] + arc[12]) * 0.5f;
  GameObject* shot = Probe("Shot", spot, "Bullet", 0.05f);
  auto* bullet = shot->GetComponent<engine::Rigidbody2D>();
  Frames(1);
  int firstHit = -1;
  for (int step = 1; step < 100 && firstHit < 0; ++step)
    if (Deflected(*bullet)) firstHit = step;
  // The water front reaches the arc's last segment after about 1.2 s of flight (60 steps).
  EXPECT_GE(firstHit, 56);
  EXPECT_LE(firstHit, 63);

  sprinkler->ToggleSprinkler();
  EXPECT_FALSE(sprinkler->IsEnabled());
  int wetSteps = 0;
  while (wetSteps < 100 && Deflected(*bullet)) ++wetSteps;
  // The last water leaves the arc's far end once it has flown the whole arc: 1.2 s, 60 steps.
  EXPECT_GE(wetSteps, 58);
  EXPECT_LE(wetSteps, 61);
  EXPECT_FALSE(Deflected(*bullet));
  EXPECT_TRUE(sprinkler->TogglePoints().empty());
}

// A sprinkler that switches itself stays on and off for its own times.
TEST_F(SprinklerArc, TurnsItselfOnAndOff) {
  GameObject* jet = Prop("Sprinkler", {0, 0});
  auto* sprinkler = jet->GetComponent<Sprinkler>();
  sprinkler->useTurnOnOff = true;
  Frames(140);  // 2.33 s
  EXPECT_TRUE(sprinkler->IsEnabled());
  Frames(12);  // 2.53 s
  EXPECT_FALSE(sprinkler->IsEnabled());
  EXPECT_FALSE(jet->FindChild("Jet")->GetComponent<engine::ParticleSystem>()->emissionEnabled);
  Frames(90);  // 4.03 s
  EXPECT_TRUE(sprinkler->IsEnabled());
}

}  // namespace
