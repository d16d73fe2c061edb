/*
 * Checks path geometry and the walkers that ride on it. A path turns its corner points into a
 * table of running lengths, which has to be calculated again after the points change; a walker
 * keeps a distance travelled and a direction, and its body is placed at the path's point for that
 * distance. Movement is mostly run in fixed physics steps of 0.02 seconds, so expected distances
 * follow from speed times steps. The body trails the distance by one step, which is why positions
 * get wider tolerances than distances.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PropsFixture.h"
#include "engine/platform/Time.h"
#include "gameplay/props/Guideway.h"
#include "gameplay/props/GuidewayAnimation.h"
#include "gameplay/props/GuidewayWalker.h"

namespace {

class GuidewayTest : public propstest::PropsFixture {
 protected:
  Guideway* Path(std::vector<engine::Vec2> points, bool closed, engine::Vec2 at = {}) {
    engine::GameObject* o = GetScene().CreateObject("Path");
    o->GetTransform().SetPosition({at, 0.0f});
    auto* way = o->AddComponent<Guideway>();
    way->points = std::move(points);
    way->closedLoop = closed;
    // Has to come last, because the table is built from the points and the loop flag set above.
    way->CalculateDistances();
    return way;
  }

  // The platform template riding a straight 4-unit path at 2 units per second.
  GuidewayWalker* Rider(WalkerMoveType type, engine::Vec2 at = {}) {
    engine::GameObject* o = Prop("GuidewayPlatform", at);
    auto* way = o->FindChild("Guideway")->GetComponent<Guideway>();
    // Replaces the template's path of length 6 before any step runs; a distance d on the new one
    // lies at x = d - 2.
    way->points = {{-2.0f, 0.0f}, {2.0f, 0.0f}};
    way->CalculateDistances();
    auto* walker = o->FindChild("Walker")->GetComponent<GuidewayWalker>();
    walker->moveType = type;
    return walker;
  }

  static engine::Vec2 At(const GuidewayWalker& w) { return w.GetTransform().Position().XY(); }

  // Physics steps in whole frames of one step each, so a count of steps is a time.
  void Steps(int n) { Frames(n, engine::Time::FIXED_DELTA); }
};

TEST_F(GuidewayTest, DistancesAndPointsAlongOpenAndClosedPaths) {
  // A 3-4-5 triangle: the open path has running lengths 0, 3 and 7, and closing it adds the side
  // of 5 back to the first corner, hence a fourth entry of 12.
  Guideway* open = Path({{0, 0}, {3, 0}, {3, 4}}, false);
  EXPECT_EQ(open->distances, (std::vector<float>{0.0f, 3.0f, 7.0f}));
  Guideway* closed = Path({{0, 0}, {3, 0}, {3, 4}}, true);
  EXPECT_EQ(closed->distances, (std::vector<float>{0.0f, 3.0f, 7.0f, 12.0f}));
  EXPECT_FLOAT_EQ(closed->MaxDistance(), 12.0f);

  struct Case {
    Guideway* way;
    float distance;
    engine::Vec2 expected;
  };
  // Distance 5 is 2 up the second side, and 9.5 is 2.5 into the closing side, half way from (3, 4)
  // to the origin. Distances below zero or past the end stop at the path's ends, and the full
  // length of the closed path gives its start again.
  const Case cases[] = {
      {open, 5.0f, {3.0f, 2.0f}},   {closed, 9.5f, {1.5f, 2.0f}},  {open, -1.0f, {0.0f, 0.0f}},
      {open, 20.0f, {3.0f, 4.0f}},  {closed, 12.0f, {0.0f, 0.0f}}, {open, 3.0f, {3.0f, 0.0f}},
      {closed, 0.0f, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    const engine::Vec2 p = c.way->GetPointAtDistance(c.distance);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
  }
  EXPECT_NEAR(open->GetPointAtPercent(0.5f).y, 0.5f, 1e-5f);  // 3.5 of 7
  // Points are in the path object's space.
  Guideway* moved = Path({{0, 0}, {3, 0}}, false, {10.0f, 1.0f});
  // The object's position is added to the local point: 10 + 1 along x, and 1 + 0 along y for the
  // end.
  EXPECT_NEAR(moved->GetPointAtDistance(1.0f).x, 11.0f, 1e-5f);
  EXPECT_NEAR(moved->EndPoint().y, 1.0f, 1e-5f);
}

TEST_F(GuidewayTest, PathsWithoutCornersOrWithOneAreHarmless) {
  // Closing a path of one corner would join that corner to itself, a side of zero length, so both
  // forms are tried.
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed);
    Guideway* empty = Path({}, closed, {1.0f, 2.0f});
    EXPECT_EQ(empty->MaxDistance(), 0.0f);
    // Without corners the path answers with its object's own position, whatever the distance.
    EXPECT_EQ(empty->GetPointAtDistance(3.0f), (engine::Vec2{1.0f, 2.0f}));
    Guideway* single = Path({{0.5f, 0.0f}}, closed);
    const engine::Vec2 p = single->GetPointAtDistance(1.0f);
    EXPECT_EQ(p, (engine::Vec2{0.5f, 0.0f}));
  }
  // A walker on an empty path stays where it was put, and nothing turns NaN.
  for (WalkerMoveType type : {WalkerMoveType::OneShot, WalkerMoveType::Reverse, WalkerMoveType::Loop}) {
    engine::GameObject* o = Prop("GuidewayPlatform", {0.0f, 5.0f});
    auto* way = o->FindChild("Guideway")->GetComponent<Guideway>();
    way->points.clear();
    way->CalculateDistances();
    auto* walker = o->FindChild("Walker")->GetComponent<GuidewayWalker>();
    walker->moveType = type;
    // Smoothing is switched on for one of the three types, so the eased movement meets a path of
    // zero length too.
    walker->moveSmoothing = type == WalkerMoveType::Reverse;
    const engine::Vec2 before = At(*walker);
    int moves = 0;
    walker->WalkerMoved.Connect([&moves] { ++moves; });
    Steps(30);
    EXPECT_EQ(At(*walker), before);
    EXPECT_TRUE(std::isfinite(walker->distTraveled));
    EXPECT_EQ(moves, 0);
    // The callback refers to this pass's `moves`, so the platform has to be gone before that
    // variable ends.
    GetScene().Destroy(o);
    Frames(1);
  }
}

TEST_F(GuidewayTest, OneShotWalkerReachesTheEndInTheTimeItsSpeedGivesAndStays) {
  GuidewayWalker* walker = Rider(WalkerMoveType::OneShot);
  int moves = 0;
  walker->WalkerMoved.Connect([&moves] { ++moves; });
  // 4 units at 2 units/s: 2 s, 100 steps; the body arrives in the step after the last move.
  Steps(50);
  // Fifty steps of 0.04 units make 2, the middle of the path at x = 0.
  EXPECT_NEAR(walker->distTraveled, 2.0f, 0.021f);
  EXPECT_NEAR(At(*walker).x, 0.0f, 0.05f);
  // Two steps more than the remaining 50, so that the trailing body has arrived as well.
  Steps(52);
  EXPECT_FLOAT_EQ(walker->distTraveled, 4.0f);
  EXPECT_NEAR(At(*walker).x, 2.0f, 1e-3f);
  Steps(50);
  EXPECT_NEAR(At(*walker).x, 2.0f, 1e-3f);
  EXPECT_EQ(walker->moveDirection, 1);
  EXPECT_GE(moves, 150);  // it is placed at the end every step
}

TEST_F(GuidewayTest, ReverseWalkerTurnsAtTheEndsAndLoopWalkerJumpsBack) {
  GuidewayWalker* reverse = Rider(WalkerMoveType::Reverse);
  GuidewayWalker* loop = Rider(WalkerMoveType::Loop, {0.0f, 5.0f});
  Steps(100);  // both at the far end
  EXPECT_EQ(reverse->moveDirection, -1);
  EXPECT_NEAR(reverse->distTraveled, 4.0f, GuidewayWalker::epsilon);
  // The loop walker starts again from exactly zero in the step that reaches the end and keeps its
  // direction, while the reverse walker stays at the end and flips.
  EXPECT_EQ(loop->distTraveled, 0.0f);
  EXPECT_EQ(loop->moveDirection, 1);
  // The distance is now 0.08, but the trailing body shows the 0.04 of the step before.
  Steps(2);
  // The loop's jump back is a jump, not a sweep across the path.
  EXPECT_NEAR(At(*loop).x, -2.0f + 0.04f, 0.05f);
  Steps(48);
  EXPECT_NEAR(At(*reverse).x, 0.0f, 0.05f);  // half way back
  EXPECT_NEAR(At(*loop).x, 0.0f, 0.05f);     // half way round again
  // Step 200 completes the 4 units back, so the walker turns a second time.
  Steps(50);
  EXPECT_EQ(reverse->moveDirection, 1);
  EXPECT_NEAR(At(*reverse).x, -2.0f, 0.05f);
}

TEST_F(GuidewayTest, StartPositionDirectionAndLevelEventTargets) {
  engine::GameObject* o = Prop("GuidewayPlatform");
  auto* walker = o->FindChild("Walker")->GetComponent<GuidewayWalker>();
  // Set ahead of the first frame, in which the walker takes its place: half of 6 is 3, which lies
  // at x = -2 + 3 = 1. Stop holds it there until a move is called.
  walker->startPosition = 0.5f;  // the template's path is 4 + 2 long
  walker->startMoveDirection = WalkerMoveDirection::Stop;
  Frames(1);
  EXPECT_FLOAT_EQ(walker->distTraveled, 3.0f);
  EXPECT_NEAR(At(*walker).x, 1.0f, 1e-4f);
  EXPECT_NEAR(At(*walker).y, 0.0f, 1e-4f);
  Steps(10);
  EXPECT_NEAR(At(*walker).x, 1.0f, 1e-4f);

  // Calls go by method name, so a method missing from the registry fails here even if it works
  // when called directly.
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Call(*walker, "MoveBackwards");
  Steps(10);
  EXPECT_NEAR(walker->distTraveled, 3.0f - 0.4f, 1e-4f);
  // Speed 4 doubles the step to 0.08, so ten steps add 0.8 to the 2.6 left by going back.
  registry.Call(*walker, "SetSpeed", engine::OperationArg(4.0f));
  registry.Call(*walker, "MoveForward");
  Steps(10);
  EXPECT_NEAR(walker->distTraveled, 2.6f + 0.8f, 1e-4f);
  registry.Call(*walker, "StopMove");
  Steps(10);
  EXPECT_NEAR(walker->distTraveled, 3.4f, 1e-4f);
}

TEST_F(GuidewayTest, SmoothedWalkerEasesToTheEndNoFasterThanItsSpeed) {
  GuidewayWalker* walker = Rider(WalkerMoveType::OneShot);
  walker->moveSmoothing = true;
  float last = 0.0f;
  float fastest = 0.0f;
  // Stepping singly catches the peak speed, which a longer run would average out. The 200 steps
  // last 4 seconds, twice what constant speed needs, to leave room for easing.
  for (int i = 0; i < 200; ++i) {
    Steps(1);
    fastest = std::max(fastest, (walker->distTraveled - last) / engine::Time::FIXED_DELTA);
    last = walker->distTraveled;
  }
  EXPECT_LE(fastest, 2.0f * 1.001f);
  EXPECT_NEAR(walker->distTraveled, 4.0f, 0.01f);
  // A new speed changes the top speed only.
  walker->SetSpeed(0.5f);
  EXPECT_TRUE(walker->moveSmoothing);
  walker->MoveBackwards();
  Steps(50);  // one second, at most 0.5 back
  EXPECT_LE(4.0f - walker->distTraveled, 0.5f + 1e-3f);
  // The lower bound shows that the walker does get under way: easing may cost part of the 0.5, but
  // less than 0.2.
  EXPECT_GT(4.0f - walker->distTraveled, 0.3f);
}

TEST_F(GuidewayTest, GearsAlongThePathTurn) {
  engine::GameObject* o = Prop("GuidewayPlatform");
  auto* animation = o->FindChild("Guideway")->GetComponent<GuidewayAnimation>();
  // Stops the test here if the count is wrong, since the second gear is indexed next.
  ASSERT_EQ(animation->gears.size(), 3u);
  engine::GameObject* gear = animation->gears[1].Get();
  Frames(30);  // half a second at 120 degrees per second
  EXPECT_NEAR(gear->GetTransform().EulerAngles().z, 60.0f, 0.5f);
}

}  // namespace
