/*
 * Checks how particles are emitted, moved and ended, by running frames of a sixtieth of a second
 * and counting or locating the live ones. Emitter gives each test the same basic system, which the
 * test then changes before its first frame. Counts follow from rate, lifetime and elapsed frames,
 * and positions from speed, gravity and the space the particles live in.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // With these values a system gives off one particle a frame, each living 30 frames.
  ParticleSystem* Emitter(SimulationSpace space = SimulationSpace::World, GameObject* parent = nullptr) {
    GameObject* o = fx.scene.CreateObject("Sparks", parent);
    auto* p = o->AddComponent<ParticleSystem>();
    p->simulationSpace = space;
    p->rateOverTime = 60;
    p->startLifetime = 0.5f;
    p->startSpeed = 2;
    return p;
  }
  enginetest::SceneFixture fx;
};

TEST_F(ParticleSystemTest, StopEndsEmissionWhileLiveParticlesFadeThenFinish) {
  ParticleSystem* p = Emitter();
  fx.Frames(30);
  ASSERT_TRUE(p->IsPlaying());
  const int live = p->ParticleCount();
  EXPECT_NEAR(live, 30, 2);  // 60 a second for 0.5 s of lifetime
  p->Stop();
  // IsPlaying tells whether the system still emits, IsAlive whether anything of it is left, so the
  // two differ while particles fade.
  EXPECT_FALSE(p->IsPlaying());
  EXPECT_TRUE(p->IsAlive());
  fx.Frames(10);
  EXPECT_GT(p->ParticleCount(), 0);
  EXPECT_LT(p->ParticleCount(), live);
  // Now 35 frames have passed since the stop, more than the 30 a particle lives.
  fx.Frames(25);
  EXPECT_EQ(p->ParticleCount(), 0);
  EXPECT_FALSE(p->IsAlive());
  p->Play();
  fx.Frames(5);
  EXPECT_GT(p->ParticleCount(), 0);
  // The argument true also removes the live particles at once, without letting them fade.
  p->Stop(true);
  EXPECT_EQ(p->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, BurstsEmissionSwitchAndNonLoopingEnd) {
  ParticleSystem* p = Emitter();
  p->rateOverTime = 0;
  p->bursts = {{0.0f, 5}, {0.25f, 3}};
  p->duration = 0.5f;
  p->looping = false;
  // Longer than the whole test, so no particle dies and the counts simply add up: 5, then 5 + 3 =
  // 8.
  p->startLifetime = 5;
  fx.Frames(1);
  EXPECT_EQ(p->ParticleCount(), 5);
  // After 21 frames, or 0.35 s, the burst at 0.25 s has come due.
  fx.Frames(20);
  EXPECT_EQ(p->ParticleCount(), 8);
  fx.Frames(20);
  EXPECT_FALSE(p->IsPlaying());  // one cycle only
  EXPECT_EQ(p->ParticleCount(), 8);
  p->emissionEnabled = false;
  // Play starts a new cycle, whose burst at time 0 must add nothing while emission is off.
  p->Play();
  fx.Frames(5);
  EXPECT_EQ(p->ParticleCount(), 8);
  p->Emit(4);  // a burst by hand ignores the switch
  EXPECT_EQ(p->ParticleCount(), 12);
}

TEST_F(ParticleSystemTest, EmitsAlongTheProjectedForwardAxisWithinTheArc) {
  ParticleSystem* p = Emitter();
  p->GetTransform().SetLocalEulerAngles({0, 90, 0});  // forward now +x
  p->shapeArc = 20;
  p->shapeRadius = 0.5f;
  p->gravityModifier = 0;
  fx.Frames(10);
  ASSERT_GT(p->ParticleCount(), 3);
  for (int i = 0; i < p->ParticleCount(); ++i) {
    const Vec3 at = p->ParticleWorldPosition(i);
    // Particles start 0.5 from the centre and move outward, at most half the arc, 10 degrees, to
    // either side. The smallest x is therefore 0.5 * cos(10) = 0.492.
    EXPECT_GE(at.x, 0.49f);
    EXPECT_LE(std::abs(std::atan2(at.y, at.x)) * RAD2DEG, 10.01f);
  }
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterWorldOnesStayBehind) {
  GameObject* bullet = fx.scene.CreateObject("Bullet");
  ParticleSystem* local = Emitter(SimulationSpace::Local, bullet);
  ParticleSystem* world = Emitter(SimulationSpace::World, bullet);
  for (auto* p : {local, world}) {
    // Without a speed of their own, particles can move only with the emitter.
    p->startSpeed = 0;
    p->startLifetime = 10;
  }
  fx.Frames(10);
  bullet->GetTransform().SetPosition({5, 0, 0});
  EXPECT_NEAR(local->ParticleWorldPosition(0).x, 5, 1e-4f);
  EXPECT_NEAR(world->ParticleWorldPosition(0).x, 0, 1e-4f);

  // Detached and stopped, the trail lives on after the bullet is gone.
  world->Object().SetParent(nullptr);
  world->Stop();
  // The local system is a child of the bullet and goes with it, so only the world one is read
  // after this.
  fx.scene.Destroy(bullet);
  fx.Frames(2);
  EXPECT_GT(world->ParticleCount(), 0);
  EXPECT_NEAR(world->ParticleWorldPosition(0).x, 0, 1e-4f);
}

TEST_F(ParticleSystemTest, GravityPullsDown) {
  ParticleSystem* p = Emitter();
  p->startSpeed = 0;
  p->gravityModifier = 1;
  p->startLifetime = 2;
  fx.Frames(60);
  // The loose limit leaves room for the way the motion is stepped.
  EXPECT_LT(p->ParticleWorldPosition(0).y, -3.0f);  // about 4.9 after 1 s
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  auto run = [&] {
    // Seeding belongs inside the run, so that both runs draw the same numbers from the start.
    Random::Seed(42);
    ParticleSystem* p = Emitter();
    fx.Frames(20);
    std::vector<float> xs;
    for (int i = 0; i < p->ParticleCount(); ++i) xs.push_back(p->ParticleWorldPosition(i).x);
    // Removed at once, or the first emitter would go on drawing random numbers during the second
    // run.
    fx.scene.DestroyNow(&p->Object());
    return xs;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
  ParticleSystem* parent = Emitter();
  ParticleSystem* child = Emitter(SimulationSpace::World, &parent->Object());
  fx.Frames(5);
  // Stopping with true must also clear the child, though only the parent is called.
  parent->Stop(true);
  EXPECT_FALSE(child->IsPlaying());
  EXPECT_EQ(child->ParticleCount(), 0);
  parent->Play();
  EXPECT_TRUE(child->IsPlaying());
}

}  // namespace
