#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Joint2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::PhysicsFixture;

namespace {

struct JointTest : PhysicsFixture, ::testing::Test {
  // A horizontal arm pinned to the world at its left end.
  HingeJoint2D* Arm(GameObject*& arm, JointAngleLimits2D limits) {
    arm = Crate("Arm", {1, 0}, {2, 0.2f});
    auto* hinge = arm->AddComponent<HingeJoint2D>();
    hinge->SetLimits(limits);
    hinge->SetUseLimits(true);
    hinge->SetAnchor({-1, 0});
    return hinge;
  }
};

TEST_F(JointTest, HingeLimitsHoldUnderGravity) {
  struct Case {
    JointAngleLimits2D limits;
    float expectedAngle;  // where gravity leaves the arm, in degrees
  };
  const Case cases[] = {
      {{-30, 30}, -30},
      {{-90, -45}, -90},
      // Wholly below 0: the start (0) wraps to -360 around the middle, so the arm rests at the
      // nearer end, -300, rather than swinging three quarters of a turn to -240.
      {{-300, -240}, -300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limits.min);
    GameObject* arm = nullptr;
    HingeJoint2D* hinge = Arm(arm, c.limits);
    ASSERT_TRUE(hinge->HasJoint());
    Step(200);
    EXPECT_NEAR(hinge->JointAngle(), c.expectedAngle, 2.5f);  // Box2D allows 2 degrees of slop
    // The pin stays put.
    Vec2 pin = arm->GetTransform().TransformPoint({-1, 0, 0}).XY();
    EXPECT_NEAR(pin.x, 0.0f, 0.02f);
    EXPECT_NEAR(pin.y, 0.0f, 0.02f);
    scene.DestroyNow(arm);
  }
}

TEST_F(JointTest, MotorDrivesAndNewAnchorsRemakeTheJoint) {
  world.SetGravity({0, 0});
  GameObject* wheel = Ball("Wheel", {0, 0}, 0.5f);
  auto* hinge = wheel->AddComponent<HingeJoint2D>();
  hinge->SetMotor({180, 1000});
  hinge->SetUseMotor(true);
  Step(50);
  EXPECT_NEAR(wheel->GetComponent<Rigidbody2D>()->AngularVelocity(), 180.0f, 1.0f);
  hinge->SetConnectedAnchor({3, 0});
  Step(10);
  EXPECT_TRUE(hinge->HasJoint());
  // Anchor (0, 0) of the wheel is pulled onto the new world point.
  EXPECT_NEAR(wheel->GetTransform().Position().x, 3.0f, 0.3f);
}

TEST_F(JointTest, AJointWhoseBodyIsDestroyedReadsEmpty) {
  GameObject* a = Crate("A", {0, 0});
  GameObject* b = Crate("B", {2, 0});
  auto* hinge = a->AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(b->GetComponent<Rigidbody2D>());
  hinge->SetAnchor({1, 0});
  ASSERT_TRUE(hinge->HasJoint());
  EXPECT_EQ(world.JointCount(), 1u);
  Step(5);
  scene.Destroy(b);
  Step(5);
  EXPECT_FALSE(hinge->HasJoint());
  EXPECT_EQ(world.JointCount(), 0u);
  EXPECT_EQ(hinge->ConnectedBody(), nullptr);
  EXPECT_TRUE(hinge->IsDropped());
  // Dropped for good: switching the body off and on does not pin it to the world instead.
  a->SetActive(false);
  a->SetActive(true);
  Step(5);
  EXPECT_FALSE(hinge->HasJoint());

  // Its own body going inactive only suspends the joint.
  GameObject* c = Crate("C", {5, 0});
  GameObject* d = Crate("D", {7, 0});
  auto* pin = c->AddComponent<HingeJoint2D>();
  pin->SetConnectedBody(d->GetComponent<Rigidbody2D>());
  c->GetComponent<Rigidbody2D>()->SetEnabled(false);
  EXPECT_FALSE(pin->HasJoint());
  c->GetComponent<Rigidbody2D>()->SetEnabled(true);
  Step();
  EXPECT_TRUE(pin->HasJoint());
  EXPECT_EQ(pin->ConnectedBody(), d->GetComponent<Rigidbody2D>());
}

TEST_F(JointTest, JointAddedBeforeItsBodyIsMadeWhenTheBodyArrives) {
  GameObject* bone = Object("Bone", {0, 0});
  auto* hinge = bone->AddComponent<HingeJoint2D>();
  EXPECT_FALSE(hinge->HasJoint());
  bone->AddComponent<Rigidbody2D>();
  bone->AddComponent<BoxCollider2D>();
  Step();
  EXPECT_TRUE(hinge->HasJoint());
}

TEST_F(JointTest, DistanceJointKeepsItsLengthAndBreaks) {
  GameObject* anchor = Wall("Anchor", {0, 5}, {0.2f, 0.2f});
  anchor->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  GameObject* load = Ball("Load", {2, 5});
  auto* rope = load->AddComponent<DistanceJoint2D>();
  rope->SetConnectedBody(anchor->GetComponent<Rigidbody2D>());
  EXPECT_NEAR(rope->distance, 2.0f, 1e-4f);
  Step(100);
  EXPECT_NEAR(Distance(load->GetTransform().Position().XY(), {0, 5}), 2.0f, 0.02f);

  // A swinging 1 kg load pulls well above its weight at the bottom; 5 N cannot hold it.
  rope->SetBreakForce(5.0f);
  Step(100);
  EXPECT_FALSE(rope->HasJoint());
  EXPECT_TRUE(rope->IsDropped());
  EXPECT_LT(load->GetTransform().Position().y, 2.0f);
}

}  // namespace
