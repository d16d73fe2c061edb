/*
 * Checks which contact and trigger-zone callbacks reach which objects, in what order and when.
 * Loggers attached with LogOn record callbacks as text in the shared lines list, which tests clear
 * to look at one phase alone. Callbacks are dispatched as part of Step, so a change made between
 * steps is reported by the next one. Handlers may destroy objects, including one of the pair in
 * contact, and the remaining objects must go on simulating.
 */
#include <gtest/gtest.h>

#include "tests/CaseNames.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::PhysicsFixture;

namespace {

struct ContactTest : PhysicsFixture, ::testing::Test {};

TEST_F(ContactTest, BeginArrivesOnceAfterTheStepWithPreImpactVelocity) {
  GameObject* ground = Wall("Ground", {0, 0}, {10, 1});
  GameObject* ball = Ball("Ball", {0, 3});
  auto* ballLog = LogOn(ball);
  auto* groundLog = LogOn(ground);
  // Three seconds leave time to fall, land and come to rest, so a repeated Begin would show up in
  // the lists below.
  Step(150);

  EXPECT_EQ(LinesWith("Ball."), (std::vector<std::string>{"Ball.Begin:Ground"}));
  EXPECT_EQ(LinesWith("Ground."), (std::vector<std::string>{"Ground.Begin:Ball"}));
  ASSERT_EQ(ballLog->begins.size(), 1u);
  const Contact2D& hit = ballLog->begins[0];
  // Falling 2.25 m gives about 6.6 m/s; the solver has not stopped the ball yet.
  EXPECT_NEAR(hit.relativeVelocity.y, -6.6f, 0.4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);  // from the ground toward the ball
  // Each side gets the contact from its own point of view, so normal and relative velocity change
  // sign for the ground.
  EXPECT_NEAR(groundLog->begins[0].normal.y, -1.0f, 1e-4f);
  EXPECT_NEAR(groundLog->begins[0].relativeVelocity.y, 6.6f, 0.4f);
  EXPECT_GE(hit.pointCount, 1);
  EXPECT_NEAR(hit.points[0].point.y, 0.5f, 0.05f);
  EXPECT_EQ(hit.otherCollider, ground->GetComponent<Collider2D>());
  EXPECT_EQ(hit.rigidbody, ball->GetComponent<Rigidbody2D>());
  // The ground has a collider but no Rigidbody2D, so its side of the contact reports null.
  EXPECT_EQ(hit.otherRigidbody, nullptr);
  // Sent after the step that began the contact, with the object already at the body's pose.
  EXPECT_EQ(ballLog->positionsAtBegin[0], ballLog->bodyPositionsAtBegin[0]);
  // Stays follow while the ball is awake; resting bodies fall asleep and go quiet.
  EXPECT_GT(ballLog->stays, 10);
}

TEST_F(ContactTest, ZonesNotifyBothSidesAndDisablingEndsThem) {
  GameObject* zone = Wall("Zone", {0, 0}, {2, 2});
  zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
  GameObject* ball = Ball("Ball", {0, 0.5f});
  // Without gravity the ball stays inside the zone, so the later exit can only come from disabling
  // the collider.
  ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  LogOn(zone);
  LogOn(ball);
  Step(3);
  EXPECT_EQ(lines, (std::vector<std::string>{"Zone.ZoneEnter:Ball", "Ball.ZoneEnter:Zone"}));
  lines.clear();

  // Disabling outside the step: the exit waits for the next dispatch.
  zone->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_TRUE(lines.empty());
  Step();
  EXPECT_EQ(lines, (std::vector<std::string>{"Zone.ZoneExit:Ball", "Ball.ZoneExit:Zone"}));
  lines.clear();
  // Enabling the collider again over a ball that never moved counts as a fresh enter for both
  // sides.
  zone->GetComponent<BoxCollider2D>()->SetEnabled(true);
  Step();
  EXPECT_EQ(lines, (std::vector<std::string>{"Zone.ZoneEnter:Ball", "Ball.ZoneEnter:Zone"}));
}

TEST_F(ContactTest, ChildColliderNotifiesItsObjectAndItsBodysObject) {
  Wall("Ground", {0, 0}, {10, 1});
  GameObject* root = Object("Root", {0, 3});
  // The root has a body but no collider, so whatever it is told about the ground comes through the
  // foot's shape.
  root->AddComponent<Rigidbody2D>();
  GameObject* foot = scene.CreateObject("Foot", root);
  foot->GetTransform().SetLocalPosition({0, -0.5f, 0});
  foot->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  LogOn(root);
  LogOn(foot);
  EXPECT_EQ(foot->GetComponent<Collider2D>()->AttachedRigidbody(), root->GetComponent<Rigidbody2D>());
  Step(100);
  EXPECT_EQ(LinesWith("Foot."), (std::vector<std::string>{"Foot.Begin:Ground"}));
  EXPECT_EQ(LinesWith("Root."), (std::vector<std::string>{"Root.Begin:Ground"}));
  // The child's collider holds the body up at its offset.
  EXPECT_NEAR(root->GetTransform().Position().y, 0.5f + 0.2f + 0.5f, 0.05f);
}

// Who is destroyed, and from whose handler.
enum class Doomed { BallNowByGround, GroundNowByBall, BallLaterByBall };

struct DestroyInHandler : PhysicsFixture, ::testing::TestWithParam<Doomed> {};

TEST_P(DestroyInHandler, BodyIsGoneNextStepWithoutAbort) {
  GameObject* ground = Crate("Ground", {0, 0}, {10, 1});
  ground->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* ball = Ball("Ball", {0, 2});
  GameObject* other = Ball("Other", {0.1f, 3.5f});
  auto* ballLog = LogOn(ball);
  auto* groundLog = LogOn(ground);
  LogOn(other);
  const Doomed mode = GetParam();
  // A handle is kept instead of a pointer because it tests false once the object is gone, which
  // both the handler and the final check rely on.
  ObjectRef doomed = mode == Doomed::GroundNowByBall ? ground->Handle() : ball->Handle();
  auto act = [this, doomed, mode](const Contact2D&) {
    // The handler can run again after the object is gone, as when Other lands on the ground that
    // already destroyed Ball. The guard keeps it from destroying twice.
    if (!doomed) return;
    if (mode == Doomed::BallLaterByBall)
      scene.Destroy(doomed.Get());
    else
      scene.DestroyNow(doomed.Get());
  };
  (mode == Doomed::BallNowByGround ? groundLog : ballLog)->onBegin = act;
  // Counted before the first step, when all three objects still exist, so exactly one body must be
  // missing afterwards.
  const std::size_t before = world.BodyCount();
  Step(120);
  EXPECT_FALSE(doomed);
  EXPECT_EQ(world.BodyCount(), before - 1);
  // The survivors keep simulating against what is left.
  if (mode == Doomed::GroundNowByBall) {
    // With the ground gone nothing holds the ball up, so it drops well below where the ground was.
    EXPECT_LT(ball->GetTransform().Position().y, -1.0f);
  } else {
    // Other ends up resting on the ground itself, at 0.5 + 0.25, which shows that Ball no longer
    // lies beneath it.
    EXPECT_NEAR(other->GetTransform().Position().y, 0.75f, 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DestroyInHandler,
                         ::testing::Values(Doomed::BallNowByGround, Doomed::GroundNowByBall,
                                           Doomed::BallLaterByBall),
                         tests::InOrder({"BallNowByGround", "GroundNowByBall", "BallLaterByBall"}));

TEST_F(ContactTest, DisablingEndsAtTheNextDispatchAndVanishedRecordsAreSkipped) {
  GameObject* ground = Wall("Ground", {0, 0}, {10, 1});
  GameObject* ball = Ball("Ball", {0, 1});
  LogOn(ground);
  LogOn(ball);
  Step(30);
  lines.clear();
  // Both objects outlive the disabled collider, so both can still be told that the contact ended.
  ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
  EXPECT_TRUE(lines.empty());
  Step();
  EXPECT_EQ(lines, (std::vector<std::string>{"Ground.End:Ball", "Ball.End:Ground"}));

  GameObject* other = Ball("Other", {3, 0.75f});
  auto* collider = other->GetComponent<CircleCollider2D>();
  Step(20);
  lines.clear();
  // Destroying differs from disabling: neither side gets an End, although Ground and Other both
  // survive. The contact began during the 20 steps before, and its lines were cleared.
  scene.Destroy(collider);
  Step(2);
  EXPECT_TRUE(lines.empty());
  GameObject* third = Ball("Third", {-3, 0.75f});
  Step(20);
  lines.clear();
  // The same holds when the whole object goes and not just its collider: Ground hears nothing.
  scene.Destroy(third);
  Step(2);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
