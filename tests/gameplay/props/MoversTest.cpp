/*
 * Runs the platform, pillar and cannon templates over time and compares where they stand with the
 * distances, times and angles expected of them. Platforms are advanced in physics-step frames,
 * while pillars and the cannon use the default frame of a sixtieth of a second. Flags are set
 * right after a prop is made and before its first frame, since that is when the prop acts on them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PropsFixture.h"
#include "engine/platform/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/props/Cannon.h"
#include "gameplay/props/PillarBehaviour.h"
#include "gameplay/props/PlatformBehaviour.h"

namespace {

class MoversTest : public propstest::PropsFixture {
 protected:
  // Each frame lasts exactly one fixed step, so frames and physics steps keep pace.
  void Steps(int n) { Frames(n, engine::Time::FIXED_DELTA); }
  static float X(engine::GameObject* root) {
    return root->FindChild("Platform")->GetTransform().Position().x;
  }
};

TEST_F(MoversTest, FreePlatformSwingsBetweenItsStartAndTwiceItsDistance) {
  // The template: 1.5 either side of the middle at 2 units per second.
  engine::GameObject* o = Prop("MovingPlatform", {1.0f, 0.0f});
  auto* platform = o->GetComponent<PlatformBehaviour>();
  // Starting at 1 with 1.5 to either side, the middle lies at 2.5 and the far end at 4, which
  // makes the rail 3 long.
  EXPECT_NEAR(platform->finishPos.x, 2.5f, 1e-5f);
  engine::GameObject* rail = o->FindChild("Rail");
  EXPECT_NEAR(rail->GetComponent<engine::SpriteRenderer>()->size.x, 3.0f, 1e-5f);
  EXPECT_NEAR(rail->GetTransform().Position().x, 2.5f, 1e-5f);
  float lowest = 10.0f;
  float highest = -10.0f;
  // A 3 unit trip at 2 units per second takes 1.5 s, so 400 steps of 0.02 s, 8 s in all, cover
  // both ends more than once.
  for (int i = 0; i < 400; ++i) {
    Steps(1);
    lowest = std::min(lowest, X(o));
    highest = std::max(highest, X(o));
  }
  EXPECT_NEAR(lowest, 1.0f, 0.05f);
  EXPECT_NEAR(highest, 4.0f, 0.05f);
}

TEST_F(MoversTest, SingleActionPlatformWaitsThenMakesOneTrip) {
  engine::GameObject* o = Prop("MovingPlatform", {0.3f, 0.1f});
  auto* platform = o->GetComponent<PlatformBehaviour>();
  platform->SingleAction = true;
  Steps(30);
  EXPECT_NEAR(X(o), 0.3f, 1e-5f);
  // Calling by name also proves that the method is registered under it.
  engine::ComponentRegistry::Instance().Call(*platform, "PerformSingleAction");
  Steps(200);
  EXPECT_NEAR(X(o), 3.3f, 0.05f);
  // At 2 units per second a platform that turned back would be well away from 3.3 after this extra
  // second.
  Steps(50);
  EXPECT_NEAR(X(o), 3.3f, 0.05f);
}

TEST_F(MoversTest, PlatformWithoutMovementGetsNoRailNoSlideButItsTorque) {
  engine::GameObject* o = Prop("SpinningPlatform");
  auto* platform = o->GetComponent<PlatformBehaviour>();
  EXPECT_EQ(o->FindChild("Rail")->GetComponent<engine::SpriteRenderer>()->size.x, 0.0f);
  Steps(20);
  auto* body = o->FindChild("Platform")->GetComponent<engine::Rigidbody2D>();
  EXPECT_NEAR(body->Velocity().Length(), 0.0f, 1e-4f);
  EXPECT_GT(body->AngularVelocity(), 1.0f);  // one push of torque 200
  EXPECT_EQ(platform->movementSpeed, 0.0f);
}

TEST_F(MoversTest, PillarCyclesGrowingUpward) {
  engine::GameObject* o = Prop("Pillar");
  auto* pillar = o->GetComponent<PillarBehaviour>();
  auto* sprite = o->GetComponent<engine::SpriteRenderer>();
  Frames(1);
  EXPECT_EQ(pillar->baseSize, (engine::Vec2{1.0f, 1.5f}));
  Frames(30);  // half way up
  // Half of the 1.5 growth on top of the base 1.5 gives 2.25.
  EXPECT_NEAR(sprite->size.y, 1.5f + 1.5f * 0.5f, 0.05f);
  EXPECT_TRUE(pillar->isMoving);
  Frames(40);  // up, held for 2 s
  EXPECT_TRUE(pillar->isActive);
  EXPECT_NEAR(sprite->size.y, 3.0f, 0.05f);
  auto* box = o->GetComponent<engine::BoxCollider2D>();
  EXPECT_NEAR(box->Size().y, sprite->size.y, 1e-5f);
  EXPECT_NEAR(box->Offset().y, sprite->size.y / 2.0f, 1e-5f);  // the foot stays put
  // The rise ends near frame 60, the hold near 180 and the descent near 240; this check falls at
  // frame 251, once the pillar is down.
  Frames(120 + 60);                                            // held, then down
  EXPECT_FALSE(pillar->isActive);
  EXPECT_NEAR(sprite->size.y, 1.5f, 0.05f);
}

TEST_F(MoversTest, PillarStartingExtendedForOneUseRetractsOnceAndStays) {
  engine::GameObject* o = Prop("Pillar");
  auto* pillar = o->GetComponent<PillarBehaviour>();
  pillar->oneTimeUse = true;
  pillar->enableOnStart = true;
  auto* sprite = o->GetComponent<engine::SpriteRenderer>();
  Frames(1);
  EXPECT_TRUE(pillar->isActive);
  EXPECT_FLOAT_EQ(sprite->size.y, 3.0f);
  Frames(110);  // held for its 2 s
  EXPECT_FLOAT_EQ(sprite->size.y, 3.0f);
  // Frame 191 is about 3.2 s, past the 2 s hold and the 1 s descent.
  Frames(80);
  EXPECT_FALSE(pillar->isActive);
  // Ten more seconds would give a pillar that still cycled time to rise again.
  Frames(600);
  EXPECT_FALSE(pillar->isActive);
  EXPECT_NEAR(sprite->size.y, 1.5f, 0.05f);
}

TEST_F(MoversTest, ButtonPillarWaitsForItsCommandThenCycles) {
  engine::GameObject* o = Prop("Pillar");
  auto* pillar = o->GetComponent<PillarBehaviour>();
  pillar->buttonAction = true;
  pillar->movingTime = 0.0f;  // a change that takes no time jumps at once
  auto* sprite = o->GetComponent<engine::SpriteRenderer>();
  Frames(300);
  EXPECT_FLOAT_EQ(sprite->size.y, 1.5f);
  engine::ComponentRegistry::Instance().Call(*pillar, "ActivatePillar");
  // Checked with no frame in between: with a moving time of zero the call itself sets the full
  // height.
  EXPECT_FLOAT_EQ(sprite->size.y, 3.0f);
  EXPECT_FALSE(pillar->buttonAction);
  Frames(150);  // held 2 s, then straight down
  EXPECT_FLOAT_EQ(sprite->size.y, 1.5f);
}

TEST_F(MoversTest, CannonBarrelSwingsWithinItsHalfAngleAroundTheStart) {
  engine::GameObject* o = Prop("Cannon");
  auto* cannon = o->GetComponent<Cannon>();
  engine::GameObject* barrel = o->FindChild("Barrel");
  float lowest = 1000.0f;
  float highest = -1000.0f;
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    // DeltaAngle turns the 0 to 360 reading into a signed one, and 90 is the barrel's angle at
    // rest: 120 gives 30, and 60 gives -30.
    const float shown = engine::DeltaAngle(0.0f, barrel->GetTransform().EulerAngles().z) - 90.0f;
    lowest = std::min(lowest, shown);
    highest = std::max(highest, shown);
  }
  // 40 degrees per second may show one frame's turn past a limit before it is turned back.
  EXPECT_NEAR(lowest, -30.0f, 0.7f);
  // One frame's turn is 40 / 60, about 0.67 degrees, hence the 0.7 tolerance; currentAngle itself
  // must stay within the limits exactly.
  EXPECT_NEAR(highest, 30.0f, 0.7f);
  EXPECT_GE(cannon->currentAngle, -30.0f);
  EXPECT_LE(cannon->currentAngle, 30.0f);

  cannon->rotateAround = true;
  const float before = cannon->currentAngle;
  Frames(600);
  // Ten seconds at 40 degrees per second make 400, so the angle must not wrap at 360; the
  // direction of turning is left open.
  EXPECT_NEAR(std::abs(cannon->currentAngle - before), 400.0f, 1.0f);
}

}  // namespace
