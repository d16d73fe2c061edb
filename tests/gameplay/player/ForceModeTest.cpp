/*
 * Checks how the force character grabs, holds and throws bodies. The fixture spawns the character
 * in a room without gravity, and its helpers feed whole aims straight to CharacterForce, bypassing
 * input. An aim released with nothing held casts a ray from the aim point and may take a target;
 * the next full aim throws that target. Since the held target carries over from one aim to the
 * next, tests that loop over cases must end each one with nothing held.
 */
#include <gtest/gtest.h>

#include <string>

#include "../enemies/EnemyFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/enemies/RagdollBone.h"
#include "gameplay/player/CharacterForce.h"
#include "gameplay/player/ForceInteractor.h"

using namespace engine;
using ForceMode::CharacterForce;
using ForceMode::ForceInteractor;

namespace {

constexpr float STEP = Time::FIXED_DELTA;

// The force character on the left of an empty room without gravity, so only the mode moves bodies.
class ForceMode : public enemiestest::EnemyFixture {
 protected:
  ForceMode() {
    Room();
    NoGravity();
    GameObject* character = Instantiate("Prefabs/Player/PlayerForce", nullptr, Vec3(-4.0f, -2.0f, 0.0f));
    EXPECT_NE(character, nullptr);
    // EXPECT_NE lets the constructor run on after a failure, so a missing character has to be
    // caught here before it is dereferenced.
    force = character ? character->GetComponent<CharacterForce>() : nullptr;
    Frames(1);
  }

  Vec2 HoldPoint() const { return force->aimTarget.Get()->GetTransform().Position().XY(); }
  Vec2 RayOrigin() const { return force->aimPoint.Get()->GetTransform().Position().XY(); }
  ForceInteractor* Crate(Vec2 at) {
    GameObject* crate = Instantiate("Prefabs/Props/ForceCrate", nullptr, Vec3(at));
    EXPECT_NE(crate, nullptr);
    return crate ? crate->GetComponent<ForceInteractor>() : nullptr;
  }
  // One full aim, from press to release, along `aim`.
  void Aim(Vec2 aim) {
    force->OnAimBegin({aim, 0.0f});
    force->OnAimUpdate({aim, 0.0f});
    force->OnAimEnd({aim, 0.0f});
  }
  // An aim is a direction from the ray's origin, so a point in the world has to be made relative
  // to it first.
  void AimAt(Vec2 point) { Aim(point - RayOrigin()); }
  // Exactly one physics step.
  void Step() { world.Frames(1, STEP); }

  // The using declarations above the fixture supply this type: in here the class named ForceMode
  // hides the namespace of the same name.
  CharacterForce* force = nullptr;
};

TEST_F(ForceMode, TheRayGrabsTheFirstInteractorAndStopsIt) {
  ForceInteractor* crate = Crate({2.0f, -2.0f});
  crate->TargetBody()->SetVelocity({3.0f, 1.0f});
  AimAt({2.0f, -2.0f});
  EXPECT_EQ(force->Target(), crate);
  // No frame has run since the aim, so the body was stopped by the grab itself and not by the
  // pull.
  const Vec2 v = crate->TargetBody()->Velocity();
  EXPECT_NEAR(v.x, 0.0f, 1e-4f);
  EXPECT_NEAR(v.y, 0.0f, 1e-4f);
}

TEST_F(ForceMode, RaysThatMeetNoGrabbableBodyGrabNothing) {
  struct Case {
    std::string what;
    bool body;
    bool interactor;
  };
  const Case cases[] = {
      {"a collider without a body, though it carries an interactor", false, true},
      {"a body without an interactor", true, false},
  };
  for (const Case& c : cases) {
    GameObject* thing = GetScene().CreateObject("Thing");
    thing->GetTransform().SetPosition({1.0f, -2.0f, 0.0f});
    if (c.body) thing->AddComponent<Rigidbody2D>();
    thing->AddComponent<BoxCollider2D>()->SetSize({1.0f, 1.0f});
    if (c.interactor) thing->AddComponent<ForceInteractor>();
    Frames(1);
    AimAt({1.0f, -2.0f});
    EXPECT_EQ(force->Target(), nullptr) << c.what;
    // Destroyed at once, so that it cannot stand in the way of the next case's ray.
    GetScene().DestroyNow(thing);
  }
}

TEST_F(ForceMode, APressWithoutDirectionCastsNoRay) {
  // The crate sits 0.3 from the ray's origin, well within reach, so an empty target can only come
  // from the missing direction.
  ForceInteractor* crate = Crate(RayOrigin() + Vec2{0.3f, 0.0f});
  Aim({0.0f, 0.0f});
  EXPECT_EQ(force->Target(), nullptr);
  EXPECT_NE(crate, nullptr);
}

// Within a metre of the hold point both the pull and the speed limit fade with the distance.
TEST_F(ForceMode, ThePullAndItsSpeedLimitFadeNearTheHoldPoint) {
  struct Case {
    float distance;
    float fade;
  };
  // The fade is the distance capped at 1: a body 2 m away gets the full pull, one at 0.25 m a
  // quarter of it.
  const Case cases[] = {{2.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.25f, 0.25f}};
  for (const Case& c : cases) {
    ForceInteractor* crate = Crate(HoldPoint() + Vec2{c.distance, 0.0f});
    AimAt(crate->Position());
    ASSERT_EQ(force->Target(), crate) << c.distance;
    Rigidbody2D* body = crate->TargetBody();
    const std::string at = "at " + std::to_string(c.distance);

    Step();
    // A pull of m * pullForce * step for one step changes the speed by pullForce * step^2.
    const float pull = force->pullForce * STEP * STEP * c.fade;
    EXPECT_NEAR(body->Velocity().x, -pull, pull * 0.05f) << at;
    EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-4f) << at;

    // The first step moved the body, so it is put back at the case's distance. The pull runs along
    // x, so a speed of 60 along y shows the limit alone: whatever is left of it after one step is
    // the faded maximum.
    body->SetPosition(HoldPoint() + Vec2{c.distance, 0.0f});
    body->SetVelocity({0.0f, 60.0f});
    Step();
    EXPECT_NEAR(body->Velocity().y, force->maxPullingMagnitude * c.fade, 0.05f) << at;

    // A crate still held would turn the next case's aim into a throw, so the target has to be gone
    // before the loop goes on.
    GetScene().DestroyNow(&crate->Object());
    Step();
    ASSERT_EQ(force->Target(), nullptr) << at;
  }
}

TEST_F(ForceMode, AHeldBodySettlesOnTheHoldPoint) {
  ForceInteractor* crate = Crate({2.5f, 1.5f});
  AimAt(crate->Position());
  Frames(240);
  EXPECT_LT(Distance(crate->Position(), HoldPoint()), 0.05f);
}

TEST_F(ForceMode, TheNextAimThrowsWithTheCharactersOrTheBodysOwnForce) {
  struct Case {
    std::string what;
    bool overrideForce;
    float ownForce;
    float expected;
  };
  const Case cases[] = {
      {"the character's force", false, 5000.0f, 40000.0f},
      {"the body's own force", true, 5000.0f, 5000.0f},
  };
  for (const Case& c : cases) {
    // At the hold point the distance is zero and the pull has faded out, which leaves the throw as
    // the only push on the crate.
    ForceInteractor* crate = Crate(HoldPoint());
    crate->overrideDefaultForce = c.overrideForce;
    crate->throwForce = c.ownForce;
    const float mass = crate->TargetBody()->Mass();
    AimAt(crate->Position());
    ASSERT_EQ(force->Target(), crate) << c.what;
    // Changed while held, so the throw has to bring back the mass saved at the grab for the check
    // below to pass.
    crate->TargetBody()->SetMass(mass * 3.0f);

    Aim({0.0f, 1.0f});
    EXPECT_EQ(force->Target(), nullptr) << c.what;
    EXPECT_FLOAT_EQ(crate->TargetBody()->Mass(), mass) << c.what << ": the saved settings come back";
    Step();
    // The expected speed has no mass in it, so the push grows with the body's mass. With a step of
    // 0.02 a force of 40000 gives 16, and one of 5000 gives 2.
    EXPECT_NEAR(crate->TargetBody()->Velocity().y, c.expected * STEP * STEP, 0.01f) << c.what;
    GetScene().DestroyNow(&crate->Object());
  }
}

TEST_F(ForceMode, AReleaseInTheAimThatGrabbedDoesNotThrow) {
  ForceInteractor* crate = Crate({2.0f, -2.0f});
  const Vec2 aim = crate->Position() - RayOrigin();
  force->OnAimBegin({aim, 0.0f});
  force->OnAimEnd({aim, 0.0f});
  ASSERT_EQ(force->Target(), crate);
  // This aim began with nothing held: it is the grab's, not a throw.
  force->OnAimEnd({aim, 0.0f});
  EXPECT_EQ(force->Target(), crate);
}

TEST_F(ForceMode, ADestroyedHeldBodyIsDroppedAndTheNextAimGrabsAgain) {
  ForceInteractor* crate = Crate({2.0f, -2.0f});
  AimAt(crate->Position());
  ASSERT_EQ(force->Target(), crate);
  GetScene().Destroy(&crate->Object());
  Frames(3);
  EXPECT_EQ(force->Target(), nullptr);

  // The aim after it is a fresh grab, not a throw of the freed body.
  ForceInteractor* next = Crate({2.0f, -2.0f});
  AimAt(next->Position());
  EXPECT_EQ(force->Target(), next);
}

TEST_F(ForceMode, AGrabbedStandingEnemyDiesAndIsCarriedWithoutTurning) {
  PhysicsWorld::Of(GetScene()).SetGravity({0.0f, -9.81f});
  Ground(-3.0f, 8.0f);
  // Standing on the ground: the feet are 0.8 below the body's origin.
  GameObject* enemy = Enemy({2.0f, -2.2f}, "Prefabs/Enemies/EnemyForceStandard");
  ASSERT_NE(enemy, nullptr);
  Frames(2);
  // Forgets what was recorded while the enemy was set up, so that the one death counted below
  // belongs to the grab.
  hub->Reset();
  // With the feet 0.8 below the origin, this point is 1.4 above the ground.
  AimAt(enemy->GetTransform().Position().XY() + Vec2{0.0f, 0.6f});

  // Checked before any frame runs: the grab call itself kills the enemy and turns its ragdoll on.
  ASSERT_EQ(hub->causes.size(), 1u);
  EXPECT_EQ(hub->causes[0], DeathCause::OtherObject);
  auto* ragdoll = enemy->GetComponent<Ragdoll2D>();
  EXPECT_TRUE(ragdoll->RagdollEnabled());
  ASSERT_NE(force->Target(), nullptr);
  Rigidbody2D* torso = enemy->FindChild("Torso")->GetComponent<RagdollBone>()->Body();
  ASSERT_NE(torso, nullptr);
  EXPECT_TRUE(torso->FixedRotation());

  Frames(120);
  EXPECT_LT(Distance(force->Target()->Position(), HoldPoint()), 0.5f) << "carried to the hold point";

  Aim({1.0f, 0.0f});
  EXPECT_FALSE(torso->FixedRotation()) << "the thrown body turns freely again";
  EXPECT_EQ(hub->causes.size(), 1u) << "one death";
}

}  // namespace
