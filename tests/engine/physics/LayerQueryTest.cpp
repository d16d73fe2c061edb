/*
 * Drives the layer collision matrix and the world's spatial queries against small fixed scenes.
 * LayerTest names two layers, lets balls fall onto a floor and switches matrix entries or object
 * layers before and during the fall. QueryTest turns gravity off and lines up three solid walls
 * and a trigger along the x axis, so hit distances can be worked out by hand. The layer table is
 * global; the fixture base resets it around each test, so names and switched-off pairs do not leak
 * into the next one.
 */
#include <gtest/gtest.h>

#include <array>

#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::PhysicsFixture;

namespace {

constexpr int BALLS = 8;
constexpr int FLOOR = 9;

struct LayerTest : PhysicsFixture, ::testing::Test {
  // Runs after the PhysicsFixture constructor has reset the global table, so the names set here
  // survive into the test body.
  LayerTest() {
    PhysicsLayers::Global().SetLayerName(BALLS, "Balls");
    PhysicsLayers::Global().SetLayerName(FLOOR, "Floor");
  }
};

TEST_F(LayerTest, NamesMasksAndMissingLayers) {
  auto& layers = PhysicsLayers::Global();
  EXPECT_EQ(layers.LayerIndex("Floor"), FLOOR);
  EXPECT_EQ(layers.LayerIndex("Nowhere"), -1);
  // An unknown name adds no bit to the mask: its index of -1 must not be used as a shift. Here
  // only 256 + 512 = 768 remains.
  EXPECT_EQ(layers.Mask("Balls", "Floor", "Nowhere"), (1u << BALLS) | (1u << FLOOR));
  layers.SetCollides(BALLS, FLOOR, false);
  // Set as (BALLS, FLOOR) but read as (FLOOR, BALLS): a pair is the same in either order.
  EXPECT_FALSE(layers.Collides(FLOOR, BALLS));
  EXPECT_TRUE(layers.Collides(BALLS, BALLS));
}

TEST_F(LayerTest, MatrixDecidesAndAChangeTakesEffectAtOnce) {
  Wall("Floor", {0, 0}, {10, 1}, FLOOR);
  GameObject* ball = Ball("Ball", {0, 2}, 0.25f, BALLS);
  GameObject* ghost = Ball("Ghost", {3, 2}, 0.25f, 10);
  PhysicsLayers::Global().SetCollides(10, FLOOR, false);
  Step(60);
  // The floor's top is at 0.5, so a ball of radius 0.25 rests with its centre at 0.75.
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.75f, 0.02f);
  EXPECT_LT(ghost->GetTransform().Position().y, 0.0f);

  // Turning the pair off lets the resting ball drop through.
  PhysicsLayers::Global().SetCollides(BALLS, FLOOR, false);
  // The ball already touches the floor, so the change must end a standing contact and not just
  // filter new ones.
  Step(30);
  EXPECT_LT(ball->GetTransform().Position().y, 0.0f);
}

TEST_F(LayerTest, ChangingAnObjectsLayerRefilters) {
  Wall("Floor", {0, 0}, {10, 1}, FLOOR);
  PhysicsLayers::Global().SetCollides(10, FLOOR, false);
  GameObject* ball = Ball("Ball", {0, 2}, 0.25f, BALLS);
  Step(60);
  // The matrix stays the same here; moving the resting object to layer 10 must refilter the
  // contact it already has.
  ball->SetLayer(10);
  Step(30);
  EXPECT_LT(ball->GetTransform().Position().y, 0.0f);
}

struct QueryTest : PhysicsFixture, ::testing::Test {
  // Each wall is 0.5 thick, so a ray from the origin meets its face 0.25 before its centre: 1.75,
  // 3.75 and 5.75, and 0.75 for the trigger. Zone shares layer 2 with Mid, so only the trigger
  // flag can tell them apart.
  QueryTest() {
    world.SetGravity({0, 0});
    near = Wall("Near", {2, 0}, {0.5f, 2}, 1);
    mid = Wall("Mid", {4, 0}, {0.5f, 2}, 2);
    far = Wall("Far", {6, 0}, {0.5f, 2}, 3);
    zone = Wall("Zone", {1, 0}, {0.5f, 2}, 2);
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
  }
  GameObject *near, *mid, *far, *zone;
};

TEST_F(QueryTest, RaycastWithAMaskReturnsTheNearestHit) {
  struct Case {
    LayerMask mask;
    bool triggers;
    const char* expected;
    float distance;
  };
  const Case cases[] = {
      {ALL_LAYERS, false, "Near", 1.75f},
      {ALL_LAYERS, true, "Zone", 0.75f},
      {LayerBit(2) | LayerBit(3), false, "Mid", 3.75f},
      {LayerBit(3), true, "Far", 5.75f},
      {LayerBit(7), true, nullptr, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected ? c.expected : "none");
    RaycastHit2D hit = world.Raycast({0, 0}, {1, 0}, 100.0f, {c.mask, c.triggers});
    if (!c.expected) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Object().Name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  }
  // Too short to reach anything.
  EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 0.5f));
}

TEST_F(QueryTest, DegenerateCastsHitNothing) {
  physicstest::ErrorCapture errors;
  EXPECT_FALSE(world.Raycast({0, 0}, {0, 0}, 10.0f));
  EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 0.0f));
  EXPECT_FALSE(world.Raycast({NAN, 0}, {1, 0}, 10.0f));
  EXPECT_FALSE(world.CircleCast({0, 0}, 0.1f, {0, 0}, 10.0f));
  EXPECT_FALSE(world.CircleCast({0, 0}, INFINITY, {1, 0}, 10.0f));
  // The zero direction and the zero length are ordinary misses that log nothing; only NaN and
  // infinity are reported.
  EXPECT_EQ(errors.errors.size(), 2u);  // the two non-finite inputs
}

TEST_F(QueryTest, AllHitsAreSortedAndBuffersBounded) {
  std::array<RaycastHit2D, 8> hits{};
  int n = world.RaycastAll({0, 0}, {1, 0}, 100.0f, hits);
  // The default filter includes triggers, so Zone joins the three walls.
  ASSERT_EQ(n, 4);
  EXPECT_EQ(hits[0].collider->Object().Name(), "Zone");
  EXPECT_EQ(hits[3].collider->Object().Name(), "Far");
  std::array<RaycastHit2D, 2> two{};
  // Three walls lie on the ray but the buffer holds two: the result is the count written, and the
  // nearest hits are the ones kept.
  EXPECT_EQ(world.RaycastAll({0, 0}, {1, 0}, 100.0f, two, {ALL_LAYERS, false}), 2);
  EXPECT_EQ(two[1].collider->Object().Name(), "Mid");

  std::array<RaycastHit2D, 3> swept{};
  // The circle spans y 0.4 to 1.4 and the walls reach y 1, so it meets their flat faces although
  // its centre passes close to their top.
  n = world.CircleCastAll({0, 0.9f}, 0.5f, {1, 0}, 100.0f, swept, {ALL_LAYERS, false});
  ASSERT_EQ(n, 3);
  EXPECT_EQ(swept[0].collider->Object().Name(), "Near");
  // The circle touches the wall's face when its centre is one radius short of it.
  EXPECT_NEAR(swept[0].centroid.x, 1.25f, 0.03f);
  EXPECT_NEAR(swept[0].normal.x, -1.0f, 1e-3f);
  // Started inside: hit at once.
  RaycastHit2D inside = world.CircleCast({2, 0}, 0.1f, {1, 0}, 10.0f);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.distance, 0.0f);
}

TEST_F(QueryTest, OverlapsAndDisabledColliders) {
  std::array<Collider2D*, 5> found{};
  // The circle covers x 1.8 to 4.2, which reaches Near (up to 2.25) and Mid (from 3.75) but not
  // Far.
  EXPECT_EQ(world.OverlapCircleAll({3, 0}, 1.2f, found, {ALL_LAYERS, false}), 2);
  // The box covers x 1.75 to 6.25 and so takes in all three walls, while Zone ends at 1.25.
  EXPECT_EQ(world.OverlapBoxAll({4, 0}, {4.5f, 1}, 0.0f, found), 3);
  EXPECT_EQ(world.OverlapBoxAll({4, 0}, {0.5f, 0.5f}, 45.0f, found), 1);
  EXPECT_EQ(world.OverlapPoint({6, 0.9f}), far->GetComponent<Collider2D>());
  EXPECT_EQ(world.OverlapPoint({6, 1.1f}), nullptr);
  EXPECT_EQ(world.OverlapPoint({1, 0}, {ALL_LAYERS, false}), nullptr);

  far->GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_EQ(world.OverlapPoint({6, 0}), nullptr);
  // The ray starts beyond Mid, leaving Far as the only wall ahead; once disabled it cannot be hit.
  EXPECT_EQ(world.Raycast({5, 0}, {1, 0}, 10.0f).collider, nullptr);
  // Bounds still describe where a disabled collider stands.
  Bounds2D b = far->GetComponent<Collider2D>()->Bounds();
  EXPECT_NEAR(b.min.x, 5.75f, 1e-4f);
  EXPECT_NEAR(b.max.y, 1.0f, 1e-4f);
}

TEST_F(QueryTest, ClosestPointsBetweenColliders) {
  ColliderDistance2D d = world.Distance(*near->GetComponent<Collider2D>(), *mid->GetComponent<Collider2D>());
  ASSERT_TRUE(d.isValid);
  // Near ends at 2.25 and Mid starts at 3.75, a gap of 1.5. The normal points from the first
  // collider to the second.
  EXPECT_NEAR(d.distance, 1.5f, 0.03f);
  EXPECT_NEAR(d.pointA.x, 2.25f, 0.03f);
  EXPECT_NEAR(d.pointB.x, 3.75f, 0.03f);
  EXPECT_NEAR(d.normal.x, 1.0f, 1e-3f);
}

}  // namespace
