/*
 * Tests collider shapes at three levels: cutting outlines into convex pieces, bodies resting on
 * the colliders made from them, and effectors that push whatever is inside a trigger area. The
 * decomposition is checked directly on point lists; the rest builds a small world, steps it and
 * measures the outcome. Expected rest heights come from the surface plus the body's half height,
 * and expected speeds from force times time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/Effectors.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::PhysicsFixture;

namespace {

// A cup: outer 4 wide, 3 tall, walls and floor 0.5 thick.
const std::vector<Vec2> U_SHAPE = {{-2, 0},      {2, 0},        {2, 3},     {1.5f, 3},
                                   {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, 3}, {-2, 3}};

// Points run counter-clockwise from (r, 0), and the first is not repeated at the end.
std::vector<Vec2> Circle(int n, float r) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) pts.push_back({r * std::cos(2 * PI * i / n), r * std::sin(2 * PI * i / n)});
  return pts;
}

std::vector<Vec2> Reversed(std::vector<Vec2> v) {
  std::reverse(v.begin(), v.end());
  return v;
}

TEST(ConvexDecomposition, PiecesAreConvexSmallAndCoverTheOutline) {
  struct Case {
    const char* name;
    std::vector<Vec2> outline;
  };
  const std::vector<Case> cases = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"cup", U_SHAPE},
      {"cup clockwise", Reversed(U_SHAPE)},
      {"16-gon", Circle(16, 1)},
      {"comb",
       {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
      {"repeats and straight runs", {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pieces = DecomposeConvex(c.outline, 8);
    ASSERT_FALSE(pieces.empty());
    float area = 0;
    for (auto& piece : pieces) {
      ASSERT_GE(piece.size(), 3u);
      ASSERT_LE(piece.size(), 8u);
      for (std::size_t i = 0; i < piece.size(); ++i) {
        Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], d = piece[(i + 2) % piece.size()];
        // In a counter-clockwise convex piece every corner turns left, so the cross product of
        // neighbouring edges is not negative; for the unit square it is 1. The small allowance
        // lets straight runs through despite rounding.
        EXPECT_GE(Cross(b - a, d - b), -1e-5f);
      }
      area += SignedArea2(piece);
    }
    // A gap between pieces would lower the sum and an overlap would raise it. The pieces come out
    // counter-clockwise even for a clockwise outline, hence fabs on the outline's side only.
    EXPECT_NEAR(area, std::fabs(SignedArea2(c.outline)), 1e-3f);
  }
  // Eight corners make six triangles; merging must bring them down to about the floor and the two
  // walls.
  EXPECT_LE(DecomposeConvex(U_SHAPE).size(), 3u);  // merged, not left as triangles
  // Points on one line, or fewer than three, enclose no area and give no pieces.
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}, {2, 2}}).empty());
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 0}}).empty());
}

struct ShapeTest : PhysicsFixture, ::testing::Test {};

TEST_F(ShapeTest, ACupCatchesABallAndTouchesItOnce) {
  GameObject* cup = Object("Cup", {0, 0});
  cup->AddComponent<PolygonCollider2D>()->SetPoints(U_SHAPE);
  EXPECT_GE(cup->GetComponent<PolygonCollider2D>()->PieceCount(), 2);
  // Thrown in: it hits the inner wall on the way down and settles on the cup's floor.
  GameObject* thrown = Ball("Thrown", {0, 4}, 0.4f);
  thrown->GetComponent<Rigidbody2D>()->SetVelocity({1.5f, 0});
  // Dropped with gravity slanted into the corner: it slides down the wall piece onto the floor piece
  // and rests touching both.
  world.SetGravity({-3.0f, -9.81f});
  Object("Cup2", {10, 0})->AddComponent<PolygonCollider2D>()->SetPoints(U_SHAPE);
  GameObject* dropped = Ball("Dropped", {10 - 1.0f, 2}, 0.4f);
  dropped->GetComponent<CircleCollider2D>()->SetMaterial({0.0f, 0.0f});
  LogOn(dropped);
  Step(300);
  Vec3 p = thrown->GetTransform().Position();
  // The inner walls are at -1.5 and 1.5. The limits use 0.35 instead of the radius 0.4, which
  // leaves 0.05 of slack.
  EXPECT_GT(p.x, -1.5f + 0.35f);
  EXPECT_LT(p.x, 1.5f - 0.35f);
  EXPECT_NEAR(p.y, 0.9f, 0.05f);  // on the cup's floor, not on its bounding box
  // Cup2's inner left wall is at 10 - 1.5 = 8.5; adding the radius 0.4 gives 8.9, which is 10 -
  // 1.1. The floor at 0.5 plus 0.4 gives the height 0.9.
  EXPECT_NEAR(dropped->GetTransform().Position().x, 10 - 1.1f, 0.02f);
  EXPECT_NEAR(dropped->GetTransform().Position().y, 0.9f, 0.02f);
  // The ball touches two pieces of one collider, yet exactly one begin and no end may be reported:
  // pieces must not show up as separate contacts.
  EXPECT_EQ(LinesWith("Dropped."), (std::vector<std::string>{"Dropped.Begin:Cup2"}));
}

TEST_F(ShapeTest, CapsuleAndEdgeGround) {
  GameObject* ground = Object("Ground", {0, 0});
  ground->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 1}, {0, 0}, {5, 0}});
  GameObject* pill = Object("Pill", {2, 3});
  // Without fixed rotation the tall capsule could tip over, and both its rest height and its
  // bounds would change.
  pill->AddComponent<Rigidbody2D>()->SetFixedRotation(true);
  pill->AddComponent<CapsuleCollider2D>()->SetSize({0.5f, 2.0f});
  Step(150);
  EXPECT_NEAR(pill->GetTransform().Position().y, 1.0f, 0.03f);
  Bounds2D b = pill->GetComponent<Collider2D>()->Bounds();
  EXPECT_NEAR(b.Size().y, 2.0f, 1e-3f);
  EXPECT_NEAR(b.Size().x, 0.5f, 1e-3f);
}

TEST_F(ShapeTest, ResizingABoxRebuildsItAndScaleCounts) {
  GameObject* crate = Wall("Crate", {0, 0}, {1, 1});
  auto* box = crate->GetComponent<BoxCollider2D>();
  EXPECT_EQ(world.OverlapPoint({1.5f, 0}), nullptr);
  box->SetSize({4, 1});
  // The half width grew from 0.5 to 2, so the point at 1.5 is now inside. No step lies between, so
  // the resize must take effect at once.
  EXPECT_EQ(world.OverlapPoint({1.5f, 0}), box);
  crate->GetTransform().SetLocalScale({1, 3, 1});
  Step();
  // Scaling y by 3 makes the half height 1.5, which takes in 1.4.
  EXPECT_EQ(world.OverlapPoint({0, 1.4f}), box);
  physicstest::ErrorCapture errors;
  box->SetSize({0, 0});  // nothing usable: no shape, and no abort
  EXPECT_FALSE(box->HasShapes());
}

struct EffectorTest : PhysicsFixture, ::testing::Test {
  EffectorTest() { world.SetGravity({0, 0}); }
};

TEST_F(EffectorTest, PointEffectorPullsBodiesInItsArea) {
  GameObject* well = Object("Well", {0, 0});
  auto* area = well->AddComponent<CircleCollider2D>();
  area->SetRadius(3.0f);
  area->SetTrigger(true);
  auto* effector = well->AddComponent<PointEffector2D>();
  // A negative magnitude pulls towards the centre, so the ball at x = 2 gains negative x speed.
  effector->forceMagnitude = -10.0f;
  // All layers but 5. Masked lies well within the radius of 3, so only this mask can keep it at
  // rest.
  effector->colliderMask = ~LayerBit(5);
  GameObject* inside = Ball("Inside", {2, 0});
  GameObject* outside = Ball("Outside", {5, 0});
  GameObject* masked = Ball("Masked", {0, 2}, 0.25f, 5);
  Step(10);
  EXPECT_LT(inside->GetComponent<Rigidbody2D>()->Velocity().x, -1.0f);
  EXPECT_EQ(outside->GetComponent<Rigidbody2D>()->Velocity(), (Vec2{0, 0}));
  EXPECT_EQ(masked->GetComponent<Rigidbody2D>()->Velocity(), (Vec2{0, 0}));
  // 10 N on 1 kg for 10 steps.
  EXPECT_NEAR(inside->GetComponent<Rigidbody2D>()->Velocity().x, -10.0f * 10 * Time::FIXED_DELTA, 0.05f);
}

TEST_F(EffectorTest, AreaEffectorPushesAlongItsTurnedAngle) {
  GameObject* fan = Object("Fan", {0, 0});
  // The force follows the object's own x axis. Turned by 90 degrees it points along world y, so
  // the leaf must gain no x speed.
  fan->GetTransform().SetEulerAngles({0, 0, 90});
  auto* area = fan->AddComponent<BoxCollider2D>();
  area->SetSize({4, 4});
  area->SetTrigger(true);
  auto* effector = fan->AddComponent<AreaEffector2D>();
  effector->forceMagnitude = 5.0f;
  GameObject* leaf = Ball("Leaf", {1, 1});
  Step(10);
  Vec2 v = leaf->GetComponent<Rigidbody2D>()->Velocity();
  EXPECT_NEAR(v.x, 0.0f, 1e-3f);
  EXPECT_NEAR(v.y, 5.0f * 10 * Time::FIXED_DELTA, 1e-3f);
}

}  // namespace
