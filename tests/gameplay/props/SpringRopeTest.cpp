/*
 * Builds spring ropes and checks their layout, their motion and how they meet bad data. A rope
 * gets its points in two ways here: CreateRope and CreateTestRope lay out child objects between
 * two bodies, or a test fills spawnedObjects by hand and calls InitializeParticles. Both end in
 * the chain that Particles() returns, ordered from the upper end. Motion comes from
 * UpdateParticles, called directly with a chosen time or reached through the physics steps that
 * Steps runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PropsFixture.h"
#include "engine/platform/Time.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/props/QuorvelRope/Body.h"
#include "gameplay/props/QuorvelRope/BodyRigid.h"
#include "gameplay/props/QuorvelRope/DynamicRope.h"

namespace {

using QuorvelRope::DynamicRope;

class SpringRopeTest : public propstest::PropsFixture {
 protected:
  // Runs n frames of exactly one fixed physics step each, so that a test can count physics steps
  // by counting frames.
  void Steps(int n) { Frames(n, engine::Time::FIXED_DELTA); }

  // The object's name matters: the rope names the point it makes for an end "Body_" plus that
  // name, which is why the layout test looks for "Body_End".
  engine::Rigidbody2D* Anchor(engine::Vec2 at, engine::RigidbodyType2D type) {
    engine::GameObject* o = Body("End", at);
    auto* body = o->GetComponent<engine::Rigidbody2D>();
    body->SetBodyType(type);
    return body;
  }
  DynamicRope* Rope() { return GetScene().CreateObject("Rope")->AddComponent<DynamicRope>(); }
};

// Each case lays out a rope twice between a static top and a body straight below it. For length
// 1.3 and size 0.25, 1.3 / 0.5 - 1 = 1.6 rounds up to 2 inner points, and 1.3 / 2 gives the
// spacing of 0.65.
TEST_F(SpringRopeTest, LayoutMakesTheNumberOfPointsItsLengthGives) {
  struct Case {
    float length;
    float particleSize;
    int inner;  // max(0, ceil(length / (2 size) - 1))
    float spacing;
  };
  const Case cases[] = {
      {1.0f, 0.2f, 2, 0.5f},   {2.0f, 0.2f, 4, 0.5f}, {0.3f, 0.2f, 0, 0.0f},
      {1.3f, 0.25f, 2, 0.65f}, {0.0f, 0.2f, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    DynamicRope* rope = Rope();
    rope->particleSize = c.particleSize;
    engine::Rigidbody2D* top = Anchor({0.0f, 0.0f}, engine::RigidbodyType2D::Static);
    engine::Rigidbody2D* bottom = Anchor({0.0f, -c.length}, engine::RigidbodyType2D::Dynamic);
    rope->upperConnect = engine::Ref<engine::Rigidbody2D>(top);
    rope->lowerConnect = engine::Ref<engine::Rigidbody2D>(bottom);
    rope->CreateTestRope();
    // The two extra points are the ends. A wrong size must stop the test here, because the loop
    // below indexes the list by the expected count.
    ASSERT_EQ(rope->Particles().size(), static_cast<std::size_t>(c.inner + 2));
    EXPECT_EQ(rope->spawnedObjects.front()->Name(), "Body_End");
    for (int i = 0; i < c.inner; ++i) {
      const auto& p = rope->Particles()[static_cast<std::size_t>(i + 1)];
      // Inner point i is at index i + 1, since the upper end holds index 0. The first inner point
      // starts at the same height as that end, not one spacing below it.
      EXPECT_NEAR(p->Position().y, -c.spacing * static_cast<float>(i), 1e-5f);
      EXPECT_NEAR(p->springLenght, c.spacing, 1e-5f);
      EXPECT_EQ(rope->spawnedObjects[static_cast<std::size_t>(i + 1)]->Name(), "Body_" + std::to_string(i));
    }
    // Laying out again replaces the earlier layout.
    rope->CreateTestRope();
    EXPECT_EQ(rope->Object().ChildCount(), static_cast<std::size_t>(c.inner + 2));
    for (std::size_t i = 1; i < rope->Particles().size(); ++i)
      EXPECT_EQ(rope->Particles()[i]->Previous(), rope->Particles()[i - 1].get());
  }
  // A hanging rope without a lower body, and no rope at all from a size of 0.
  DynamicRope* hanging = Rope();
  hanging->ropeLength = 1.0f;
  hanging->CreateRope(Anchor({0.0f, 0.0f}, engine::RigidbodyType2D::Static), nullptr);
  EXPECT_EQ(hanging->Particles().size(), 2u);
  // The size divides the length in the point count, so 0 has no usable result. The list must come
  // out empty, without the two points of the call before.
  hanging->particleSize = 0.0f;
  hanging->CreateRope(Anchor({0.0f, 0.0f}, engine::RigidbodyType2D::Static), nullptr);
  EXPECT_TRUE(hanging->Particles().empty());
}

TEST_F(SpringRopeTest, TwoPointsApartArePulledTogetherFromBothEnds) {
  DynamicRope* rope = Rope();
  // Without friction or gravity the spring is the only force, so the speeds below can be worked
  // out by hand.
  rope->airFriction = 0.0f;
  rope->frictionConstant = 0.0f;
  rope->springConstant = 10.0f;
  auto* a = GetScene().CreateObject("A", &rope->Object())->AddComponent<QuorvelRope::Body>();
  auto* b = GetScene().CreateObject("B", &rope->Object())->AddComponent<QuorvelRope::Body>();
  a->mass = b->mass = 0.1f;
  a->position = {0.0f, 0.0f};
  b->position = {0.5f, 0.0f};
  // The chain follows the order of this list, so a becomes the first point and b hangs on it.
  rope->spawnedObjects = {a->Object().Handle(), b->Object().Handle()};
  rope->InitializeParticles();
  ASSERT_EQ(rope->Particles().size(), 2u);
  EXPECT_FLOAT_EQ(rope->Particles()[0]->springLenght, 0.4f);

  // One sub-step of 0.01 s: a is pushed toward b by k x = 1 N, then b's spring pushes it again.
  rope->iterations = 2;
  engine::PhysicsWorld::Of(GetScene()).SetGravity({0.0f, 0.0f});
  rope->UpdateParticles(0.01f);
  // Two pushes of 1 N over 0.01 s on 0.1 kg give 0.2. The second push comes after the points have
  // moved a little, hence the wide tolerance.
  EXPECT_NEAR(a->velocity.x, 2.0f * 1.0f * 0.01f / 0.1f, 0.01f);
  EXPECT_LT(b->velocity.x, 0.0f);
  EXPECT_LT(b->position.x - a->position.x, 0.5f);

  // Two sub-steps per physics step: the same state after one physics step as after two of 0.01 s.
  const engine::Vec2 pa = a->position;
  const engine::Vec2 va = a->velocity;
  const engine::Vec2 pb = b->position;
  const engine::Vec2 vb = b->velocity;
  rope->UpdateParticles(0.01f);
  rope->UpdateParticles(0.01f);
  const engine::Vec2 expected = a->position;
  // Puts back the saved state, so that the physics step starts from where the two direct updates
  // did.
  a->position = pa;
  a->velocity = va;
  b->position = pb;
  b->velocity = vb;
  Steps(1);
  EXPECT_NEAR(a->position.x, expected.x, 1e-6f);
}

TEST_F(SpringRopeTest, StaticEndKeepsItsPlaceAndTheTemplateHangsItsWeight) {
  engine::PhysicsWorld::Of(GetScene()).SetGravity({0.0f, -9.81f});
  engine::GameObject* o = Prop("SpringRope", {2.0f, 3.0f});
  auto* rope = o->GetComponent<DynamicRope>();
  // The layout: 2 apart at a size of 0.2 is ceil(5 - 1) = 4 inner points between the two ends.
  ASSERT_EQ(rope->Particles().size(), 6u);
  // Index 2 is the second inner point, one spacing of 2 / 4 = 0.5 below the anchor.
  EXPECT_NEAR(rope->Particles()[2]->Position().y, 3.0f - 0.5f, 1e-5f);
  engine::GameObject* anchor = o->FindChild("Anchor");
  auto* rigid = o->FindChild("Body_Anchor")->GetComponent<QuorvelRope::BodyRigid>();
  EXPECT_TRUE(rigid->IsStatic());
  // A static body must drop a velocity given to it, or the upper end would drift away from its
  // anchor.
  rigid->SetVelocity({3.0f, 0.0f});
  EXPECT_EQ(rigid->Velocity(), (engine::Vec2{}));
  Steps(150);
  EXPECT_EQ(anchor->GetTransform().Position().XY(), (engine::Vec2{2.0f, 3.0f}));
  // The weight hangs below, a little lower than the rest length of five springs of 0.4.
  const engine::Vec2 weight = o->FindChild("Weight")->GetTransform().Position().XY();
  EXPECT_TRUE(weight.IsFinite());
  EXPECT_NEAR(weight.x, 2.0f, 0.05f);
  EXPECT_LT(weight.y, 3.0f - 1.9f);
  EXPECT_GT(weight.y, 3.0f - 2.6f);
  auto* line = o->GetComponent<engine::LineRenderer>();
  ASSERT_EQ(line->points.size(), 6u);
  EXPECT_NEAR(line->points.back().y, weight.y, 0.05f);
}

// Covers zero iterations, points without mass, an object without a body in the list, and the loss
// of the first point.
TEST_F(SpringRopeTest, WrongDataDoesNothing) {
  DynamicRope* rope = Rope();
  rope->iterations = 0;
  auto* a = GetScene().CreateObject("A", &rope->Object())->AddComponent<QuorvelRope::Body>();
  auto* b = GetScene().CreateObject("B", &rope->Object())->AddComponent<QuorvelRope::Body>();
  b->position = {1.0f, 0.0f};  // weightless points: no push can move them
  engine::GameObject* plain = GetScene().CreateObject("Plain", &rope->Object());
  rope->spawnedObjects = {a->Object().Handle(), plain->Handle(), b->Object().Handle()};
  rope->InitializeParticles();
  EXPECT_EQ(rope->Particles().size(), 2u);  // the object without a body is left out
  Steps(5);
  EXPECT_EQ(b->position, (engine::Vec2{1.0f, 0.0f}));
  // With one iteration the sub-step really runs, so this part covers the points' zero mass, where
  // dividing a force by it would leave positions that aren't finite.
  rope->iterations = 1;
  Steps(5);
  EXPECT_TRUE(a->position.IsFinite());
  EXPECT_EQ(b->position, (engine::Vec2{1.0f, 0.0f}));
  // The first point gone: the chain is let go.
  GetScene().Destroy(&a->Object());
  Steps(2);
  EXPECT_TRUE(rope->Particles().empty());
}

}  // namespace
