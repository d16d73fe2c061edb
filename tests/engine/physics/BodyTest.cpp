/*
 * Checks how rigid bodies, colliders and object transforms stay in agreement while the physics
 * world steps. Each test builds objects through the fixture, changes them through components or
 * transforms, calls Step and compares the result with hand-worked motion. Poses travel both ways:
 * a step writes body motion to the transform, and a transform moved by code repositions the body.
 * The expected numbers rest on 50 steps making one second, so a changed fixed step would shift
 * many of them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::PhysicsFixture;

namespace {

struct BodyTest : PhysicsFixture, ::testing::Test {};

TEST_F(BodyTest, ExplicitMassSurvivesColliderChangesAndOtherKindsReportIt) {
  GameObject* o = Crate("Crate", {0, 0}, {1, 1});
  auto* body = o->GetComponent<Rigidbody2D>();
  // A mass set by hand has to win over one derived from shapes, so the circle and the resized box
  // added below must leave it at 5.
  body->SetMass(5.0f);
  o->AddComponent<CircleCollider2D>()->SetRadius(2.0f);
  o->GetComponent<BoxCollider2D>()->SetSize({3, 3});
  EXPECT_FLOAT_EQ(body->Mass(), 5.0f);
  // One second of a 10 N push gives 2 m/s to 5 kg, whatever the shapes weigh by density.
  world.SetGravity({0, 0});
  for (int i = 0; i < 50; ++i) {
    // A force is used up by one step, so a steady push has to be added again before each one.
    body->AddForce({10, 0});
    Step();
  }
  EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-3f);

  body->SetBodyType(RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(body->Mass(), 5.0f);
  body->SetBodyType(RigidbodyType2D::Dynamic);
  body->SetVelocity({0, 0});
  // An impulse changes velocity at once, so no Step is needed: 5 N s on 5 kg gives 1 m/s. This
  // also shows the mass came back into effect after the kinematic spell.
  body->AddForce({5, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-4f);
}

TEST_F(BodyTest, AForceLastsOneStep) {
  world.SetGravity({0, 0});
  auto* body = Ball("Ball", {0, 0})->GetComponent<Rigidbody2D>();
  body->SetMass(2.0f);
  body->AddForce({100, 0});
  // Only the first of the five steps accelerates the ball, to 100 / 2 * 0.02 = 1 m/s. A force that
  // lingered would give 5 m/s.
  Step(5);
  EXPECT_NEAR(body->Velocity().x, 100.0f / 2.0f * Time::FIXED_DELTA, 1e-4f);
}

TEST_F(BodyTest, KinematicMovePositionArrivesInOneStepAndStops) {
  GameObject* o = Crate("Platform", {0, 0});
  auto* body = o->GetComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);
  // Within Box2D's 2 units a step.
  body->MovePosition({1, 1.5f});
  Step();
  EXPECT_NEAR(o->GetTransform().Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(o->GetTransform().Position().y, 1.5f, 1e-4f);
  // Further steps show that the velocity used to reach the target does not carry the body past it.
  Step(3);
  EXPECT_NEAR(body->Position().x, 1.0f, 1e-4f);
  EXPECT_EQ(body->Velocity(), (Vec2{0, 0}));
}

TEST_F(BodyTest, NonFiniteInputIsLoggedAndDropped) {
  physicstest::ErrorCapture errors;
  GameObject* o = Ball("Ball", {0, 0});
  auto* body = o->GetComponent<Rigidbody2D>();
  // A valid velocity goes in first, so the final check can tell a dropped value from one that was
  // reset.
  body->SetVelocity({1, 0});
  body->SetVelocity({NAN, 0});
  body->AddForce({INFINITY, 0});
  body->AddTorque(NAN);
  body->SetMass(NAN);
  body->MovePosition({0, NAN});
  body->SetGravityScale(INFINITY);
  world.SetGravity({NAN, 0});
  o->GetComponent<CircleCollider2D>()->SetRadius(NAN);
  o->GetTransform().SetPosition({NAN, 0, 0});  // moved by code into nonsense
  Step(3);
  // One error for each of the nine bad values above. The bad transform must not be reported again
  // on every step.
  EXPECT_EQ(errors.errors.size(), 9u);
  EXPECT_TRUE(body->Position().IsFinite());
  EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-4f);
}

TEST_F(BodyTest, CodeMovesResyncBodiesAndChildShapes) {
  Wall("Ground", {0, 0}, {20, 1});
  GameObject* ball = Ball("Ball", {0, 1});
  Step(20);
  ball->GetTransform().SetPosition({5, 4, 0});
  // One step is enough for the body to take the new pose and start falling from it, hence a height
  // just under 4.
  Step();
  EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->Position().x, 5.0f, 1e-3f);
  EXPECT_LT(ball->GetTransform().Position().y, 4.0f);

  // A static collider moved by code stops the ball where it now is.
  GameObject* shelf = Wall("Shelf", {-5, 0}, {2, 0.2f});
  shelf->GetTransform().SetPosition({5, 2, 0});
  Step(100);
  // The shelf's top is at 2 + 0.1 and the ball's radius of 0.25 puts its centre at 2.35.
  EXPECT_NEAR(ball->GetTransform().Position().y, 2.35f, 0.05f);
}

TEST_F(BodyTest, ChildBodiesFollowTheirParentsPose) {
  world.SetGravity({0, 0});
  GameObject* root = Crate("Root", {0, 0});
  GameObject* child = scene.CreateObject("Child", root);
  child->GetTransform().SetLocalPosition({4, 0, 0});
  child->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  child->AddComponent<BoxCollider2D>();
  auto* rootBody = root->GetComponent<Rigidbody2D>();
  auto* childBody = child->GetComponent<Rigidbody2D>();
  // Damping would slow the spin, and 90 degrees a second must give 90 degrees after 50 steps.
  rootBody->SetAngularDamping(0);
  rootBody->SetVelocity({1, 0});
  rootBody->SetAngularVelocity(90);
  // The child has a body and a velocity of its own, so the root's travel and spin must not carry
  // it: one second at 1 m/s ends at y = 1.
  childBody->SetVelocity({0, 1});
  Step(50);
  // Each object stands where its own body is, though the parent was written first.
  EXPECT_NEAR(child->GetTransform().Position().x, childBody->Position().x, 1e-4f);
  EXPECT_NEAR(child->GetTransform().Position().y, childBody->Position().y, 1e-4f);
  EXPECT_NEAR(child->GetTransform().Position().y, 1.0f, 1e-3f);
  EXPECT_NEAR(root->GetTransform().EulerAngles().z, 90.0f, 0.05f);
}

// Sleeping bodies are not written back each step; the object must still stand where its body is.
TEST_F(BodyTest, ObjectsStandWhereTheirBodiesFellAsleepAndFollowWhenWoken) {
  Wall("Ground", {0, -0.5f}, {20, 1});
  std::vector<GameObject*> crates;
  // Each crate starts 0.05 above what is below it and 0.3 further right, so the stack has to
  // settle before it can sleep.
  for (int i = 0; i < 3; ++i) crates.push_back(Crate("Crate", {0.3f * i, 0.55f + 1.05f * i}));
  auto asleep = [&] {
    for (GameObject* c : crates)
      if (c->GetComponent<Rigidbody2D>()->IsAwake()) return false;
    return true;
  };
  // The cap of 1000 steps, 20 seconds of simulation, turns a stack that never rests into a failure
  // instead of an endless loop.
  for (int i = 0; i < 1000 && !asleep(); ++i) Step();
  ASSERT_TRUE(asleep());
  auto expectAtBody = [](GameObject* c) {
    auto* body = c->GetComponent<Rigidbody2D>();
    EXPECT_EQ(c->GetTransform().Position().XY(), body->Position());
    // A body's rotation can be negative or exceed a full turn, so it is wrapped before comparing:
    // -10 becomes 350.
    EXPECT_NEAR(c->GetTransform().EulerAngles().z, Repeat(body->Rotation(), 360.0f), 1e-3f);
  };
  for (GameObject* c : crates) expectAtBody(c);

  // The impulse wakes the top crate, which began at x = 0.6. Its object has to follow again after
  // the steps in which nothing was written back.
  crates[2]->GetComponent<Rigidbody2D>()->AddForce({3, 0}, ForceMode2D::Impulse);
  Step(5);
  EXPECT_GT(crates[2]->GetTransform().Position().x, 0.6f + 0.2f);
  for (GameObject* c : crates) expectAtBody(c);
}

// Bones of a rig: bodies on children of an object that only code moves.
TEST_F(BodyTest, BodiesUnderAParentMovedByCodeFollowItAndKeepItsDepth) {
  world.SetGravity({0, 0});
  GameObject* rig = scene.CreateObject("Rig");
  rig->GetTransform().SetPosition({0, 0, 3});
  GameObject* bone = scene.CreateObject("Bone", rig);
  bone->GetTransform().SetLocalPosition({1, 0, 0});
  auto* body = bone->AddComponent<Rigidbody2D>();
  bone->AddComponent<BoxCollider2D>();
  body->SetVelocity({1, 0});
  // Ten steps at 1 m/s add 0.2 to the starting offset of 1. The depth of 3 comes from the rig, as
  // a 2D body holds none.
  Step(10);
  Transform& t = bone->GetTransform();
  EXPECT_NEAR(t.Position().x, 1.2f, 1e-4f);
  EXPECT_FLOAT_EQ(t.Position().z, 3.0f);

  // The bone is at local x 1.2 by now, so this move alone puts it at 11.2. The body must take that
  // up without losing its velocity.
  rig->GetTransform().SetPosition({10, 0, 5});
  Step(10);
  // Carried along by the parent, then 0.2 m further on its own.
  EXPECT_NEAR(body->Position().x, 11.4f, 1e-3f);
  EXPECT_NEAR(t.Position().x, 11.4f, 1e-3f);
  EXPECT_NEAR(t.LocalPosition().x, 1.4f, 1e-3f);
  EXPECT_FLOAT_EQ(t.Position().z, 5.0f);
  EXPECT_NEAR(rig->GetTransform().InverseTransformPoint(t.Position()).x, 1.4f, 1e-3f);
}

TEST_F(BodyTest, RemovingABodyHandsItsCollidersOnAndSimulatedFreezes) {
  GameObject* root = Crate("Root", {0, 3});
  GameObject* child = scene.CreateObject("Child", root);
  auto* shape = child->AddComponent<CircleCollider2D>();
  auto* rootBody = root->GetComponent<Rigidbody2D>();
  EXPECT_EQ(shape->AttachedRigidbody(), rootBody);
  rootBody->SetSimulated(false);
  // Left simulated, the root would fall about 0.8 m in these 20 steps. While it is off, point
  // queries must miss its colliders too.
  Step(20);
  EXPECT_NEAR(root->GetTransform().Position().y, 3.0f, 1e-5f);
  EXPECT_EQ(world.OverlapPoint({0, 3}), nullptr);
  rootBody->SetSimulated(true);
  // Disabling the body differs from not simulating it: the child's collider loses its body but
  // stays in the world and can be found.
  rootBody->SetEnabled(false);
  EXPECT_EQ(shape->AttachedRigidbody(), nullptr);
  EXPECT_TRUE(shape->HasShapes());  // static where it stands
  EXPECT_EQ(world.OverlapPoint({0, 3}), shape);
  rootBody->SetEnabled(true);
  EXPECT_EQ(shape->AttachedRigidbody(), rootBody);
}

TEST_F(BodyTest, BulletBouncesBetweenWallsWithoutTunnelling) {
  world.SetGravity({0, 0});
  Wall("Left", {-3, 0}, {0.1f, 4});
  Wall("Right", {3, 0}, {0.1f, 4});
  GameObject* shot = Ball("Bullet", {0, 0}, 0.05f);
  auto* body = shot->GetComponent<Rigidbody2D>();
  body->SetBullet(true);
  shot->GetComponent<CircleCollider2D>()->SetMaterial({0.0f, 1.0f});
  // At 25 m/s the ball covers 0.5 m a step, five times the thickness of a wall, so checking only
  // end positions could miss the wall.
  body->SetVelocity({25, 0});
  int bounces = 0;
  float lastSign = 1;
  for (int i = 0; i < 400; ++i) {
    Step();
    const float x = shot->GetTransform().Position().x;
    // The walls' inner faces are at 2.95 on either side, so a centre beyond that has gone into or
    // through one.
    ASSERT_GT(x, -2.95f) << "step " << i;
    ASSERT_LT(x, 2.95f) << "step " << i;
    float sign = body->Velocity().x > 0 ? 1.0f : -1.0f;
    if (sign != lastSign) ++bounces;
    lastSign = sign;
  }
  // In 8 seconds the ball travels 200 m with 5.8 m between turns, about 34 bounces. The bound
  // leaves room for time lost at impacts.
  EXPECT_GT(bounces, 25);
  EXPECT_NEAR(std::fabs(body->Velocity().x), 25.0f, 0.5f);
}

}  // namespace
