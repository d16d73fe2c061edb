/*
 * Fires bullets in a stepped physics scene and checks their whole life: launch speed, bounces,
 * deflection, hit effects and the ways they end. Shots come from ShotsFixture, either in one call
 * or as a weapon that is configured first and then shot. Most tests step frames and read the
 * bullet's contact count and velocity; one feeds it a hand-made contact instead. The live-bullet
 * counter and the cut-short flag are static, so they carry over from case to case and must be back
 * at their old values when a case ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ShotsFixture.h"
#include "engine/scene/Transform.h"
#include "gameplay/player/BulletPathChanger.h"
#include "gameplay/props/PropEvents.h"

using namespace engine;
using playertest::ShotsFixture;

namespace {

// Multiplying by this turns degrees into radians; dividing by it, as the facing checks do with
// atan2, turns radians back into degrees.
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;

Vec2 Heading(float degrees) {
  return {std::cos(degrees * DEG), std::sin(degrees * DEG)};
}

// A trigger zone that tells whoever binds it which collider came in.
class ZoneEvents : public Component {
 public:
  EventCollider2D OnEnter;
  void OnZoneEnter(Collider2D& other) override { OnEnter.Raise(other); }
};

class BulletTest : public ShotsFixture {
 protected:
  // Steps until the bullet is gone (or the frames run out); the contact count it showed at the last frame
  // it lived through.
  int RunOut(BulletBehaviour* bullet, int maxFrames) {
    // Turns false once the bullet is destroyed, which is what ends the loop; the raw pointer would
    // dangle.
    Ref<BulletBehaviour> ref = bullet;
    int lastCount = 0;
    for (int i = 0; i < maxFrames && ref; ++i) {
      // Read before the step, since the step may destroy the bullet. A bullet that ends at contact
      // 20 therefore yields 19.
      lastCount = ref->bulletCollisionsCount;
      Frames(1);
    }
    EXPECT_FALSE(ref) << "still flying after " << maxFrames << " frames";
    return lastCount;
  }
  // Steps until the bullet has counted `hits` contacts and left the last surface.
  void RunUntilHits(BulletBehaviour* bullet, int hits) {
    // Reads through the raw pointer every round, so the bullet must outlive the hits asked for.
    // The 600 frames stop a bullet that never hits from hanging the test.
    for (int i = 0; i < 600 && bullet->bulletCollisionsCount < hits; ++i) Frames(1);
    Frames(3);
  }
  static float Speed(const BulletBehaviour* bullet) { return bullet->physicalBody->Velocity().Length(); }
  void ClearWalls() {
    // Walls are recognised by the hit counter they carry, so clearing them also removes the counts
    // of the finished case.
    for (auto* counter : world.scene.FindObjectsOfType<playertest::BulletHitCounter>())
      world.scene.Destroy(&counter->Object());
    Frames(1);
  }
};

TEST_F(BulletTest, EndsAtItsLastAllowedContact) {
  struct Case {
    const char* what;
    int limit;
    bool cutShort;
    int expectedHits;
  };
  const Case cases[] = {
      {"the designer's limit", 20, false, 20},
      {"a lower limit", 5, false, 5},
      {"cut short from its creation", 20, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arena(3.0f);
    // Set before the bullet is created, as the third case needs; there the bullet ends at contact
    // 3 although its own limit is 20.
    BulletBehaviour::DESTROY_BULLETS = c.cutShort;
    const int before = BulletBehaviour::BULLETS_EXISTS;
    // Created and shot in separate steps so that the limit can be changed before the flight
    // starts.
    auto* bullet = Weapon("Bullet", {0.3f, -0.2f})->GetComponent<BulletBehaviour>();
    bullet->bulletCollisionsLimit = c.limit;
    bullet->Shoot({Heading(37), 0.0f});
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, before + 1);
    EXPECT_EQ(RunOut(bullet, 60 * 12), c.expectedHits - 1) << "it lives through the contact before";
    EXPECT_EQ(ArenaHits(), c.expectedHits) << "and ends at this one";
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, before);
    BulletBehaviour::DESTROY_BULLETS = false;
    ClearWalls();
  }
}

// The aim's length scales only the first leg: (0.3, 0.1) is 0.316 long and starts at about 7.9,
// while (1.6, -0.9) starts at about 45.9. From the first bounce on, both fly at 25.
TEST_F(BulletTest, FirstLegKeepsTheAimLengthThenEveryLegFliesAtTheBulletSpeed) {
  struct Case {
    Vec2 aim;
  };
  const Case cases[] = {{{0.3f, 0.1f}}, {{1.0f, 0.0f}}, {{1.6f, -0.9f}}, {{-0.2f, 0.45f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.aim.x) + ", " + std::to_string(c.aim.y));
    Arena(3.0f);
    BulletBehaviour* bullet = FireBullet({0.0f, 0.0f}, c.aim);
    Frames(2);
    EXPECT_NEAR(Speed(bullet), c.aim.Length() * 25.0f, 1e-3f);
    const float facing = bullet->GetTransform().EulerAngles().z;
    // Compared as an angle difference, because -29.4 and 330.6 degrees are the same facing.
    EXPECT_NEAR(DeltaAngle(facing, std::atan2(c.aim.y, c.aim.x) / DEG), 0.0f, 0.01f);
    for (int hits = 1; hits <= 3; ++hits) {
      RunUntilHits(bullet, hits);
      EXPECT_NEAR(Speed(bullet), 25.0f, 1e-3f) << "after bounce " << hits;
      const Vec2 v = bullet->physicalBody->Velocity();
      EXPECT_NEAR(DeltaAngle(bullet->GetTransform().EulerAngles().z, std::atan2(v.y, v.x) / DEG), 0.0f,
                  0.01f);
    }
    world.scene.Destroy(&bullet->Object());
    ClearWalls();
  }
}

TEST_F(BulletTest, EachContactLeavesAHitEffectAtThePointFacingOutOfTheSurface) {
  // Centred at 3.5 and one unit wide, the wall has its near face at x = 3, where the effect is
  // expected.
  Wall({3.5f, 0.0f}, {1.0f, 4.0f});
  FireBullet({0.0f, 0.0f}, {1.0f, 0.0f});
  GameObject* effect = nullptr;
  for (int i = 0; i < 60 && !effect; ++i) {
    Frames(1);
    effect = world.scene.Find("BulletHit");
  }
  ASSERT_NE(effect, nullptr);
  playertest::ExpectNear(effect->GetTransform().Position(), {3.0f, 0.0f}, 0.15f, "at the wall's face");
  const Vec3 forward = effect->GetTransform().Forward();
  EXPECT_NEAR(forward.x, -1.0f, 1e-4f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
  Frames(30);
  EXPECT_EQ(world.scene.Find("BulletHit"), nullptr) << "the effect outlives its particles";
}

TEST_F(BulletTest, CrossesATriggerZoneWhoseEventHearsIt) {
  GameObject* zone = world.scene.CreateObject("Zone");
  zone->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
  auto* trigger = zone->AddComponent<BoxCollider2D>();
  trigger->SetSize({0.5f, 2.0f});
  trigger->SetTrigger(true);
  std::vector<GameObject*> heard;
  zone->AddComponent<ZoneEvents>()->OnEnter.Connect(
      [&](Collider2D& other) { heard.push_back(&other.Object()); });

  BulletBehaviour* bullet = FireBullet({0.0f, 0.0f}, {1.0f, 0.0f});
  Frames(20);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], &bullet->Object());
  // The zone ends at x = 2.25, so this position lies beyond it.
  EXPECT_GT(bullet->GetTransform().Position().x, 2.5f) << "went through";
  EXPECT_EQ(bullet->bulletCollisionsCount, 0);
  const Vec2 v = bullet->physicalBody->Velocity();
  EXPECT_NEAR(v.x, 25.0f, 1e-3f);
  EXPECT_NEAR(v.y, 0.0f, 1e-3f);
}

// The angle is measured from straight up, so 0 sends the bullet back along (0, 1) and -30 along
// (-0.5, 0.87). The bullet leaves along the normal and is not mirrored about it: at 45 degrees a
// mirror would send this falling bullet along (1, 0), but (0.71, 0.71) is expected.
TEST_F(BulletTest, DeflectorSendsTheBulletAlongItsAngle) {
  NoGravity();
  const float angles[] = {0.0f, 45.0f, -30.0f, 70.0f};
  for (float angle : angles) {
    SCOPED_TRACE(angle);
    GameObject* deflector = Weapon("Deflector", {0.0f, 0.0f});
    deflector->GetComponent<BulletPathChanger>()->reflectAngle = angle;
    // The angle was changed after the deflector was built, so it has to be applied again.
    deflector->GetComponent<BulletPathChanger>()->ApplyAngle();
    BulletBehaviour* bullet = FireBullet({0.1f, 3.0f}, {0.0f, -1.0f});
    RunUntilHits(bullet, 1);
    const Vec2 expected{std::sin(angle * DEG), std::cos(angle * DEG)};
    const Vec2 v = bullet->physicalBody->Velocity();
    EXPECT_NEAR(v.x, expected.x * 25.0f, 0.05f);
    EXPECT_NEAR(v.y, expected.y * 25.0f, 0.05f);
    EXPECT_EQ(bullet->bulletCollisionsCount, 1);
    world.scene.Destroy(&bullet->Object());
    world.scene.Destroy(deflector);
    Frames(1);
  }
}

TEST_F(BulletTest, TheDeflectorTurnsItsPartFromItsTemplateValue) {
  GameObject* deflector = Weapon("Deflector", {0.0f, 0.0f});
  // No angle is set here, so the 45 degrees come from the template.
  const Vec2 normal = deflector->GetComponent<BulletPathChanger>()->GetReflectionNormal();
  EXPECT_NEAR(normal.x, std::sin(45 * DEG), 1e-5f);
  EXPECT_NEAR(normal.y, std::cos(45 * DEG), 1e-5f);
}

TEST_F(BulletTest, TurningStraightBackInsideOneContactCountsAnotherHit) {
  Wall({3.0f, 0.0f}, {1.0f, 1.0f});
  struct Case {
    const char* what;
    Vec2 before, now;
    int hits;
  };
  const Case cases[] = {
      {"head-on back", {25, 0}, {-25, 0}, 1},
      {"same way", {25, 0}, {25, 0}, 0},
      {"glancing off", {25, 0}, {0, 25}, 0},
      {"at rest", {0, 0}, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A zero aim leaves the bullet without speed of its own, so only the velocities set below
    // matter.
    BulletBehaviour* bullet = FireBullet({0.0f, 0.0f}, {0.0f, 0.0f});
    Contact2D contact;
    contact.collider = bullet->Object().GetComponent<Collider2D>();
    contact.otherCollider = world.scene.Find("Wall")->GetComponent<Collider2D>();
    contact.rigidbody = bullet->physicalBody.Get();
    contact.pointCount = 1;
    contact.points[0] = {{2.5f, 0.0f}, {-1.0f, 0.0f}, 0.0f};
    bullet->physicalBody->SetVelocity(c.before);
    // The tick runs between the two velocity changes, so the bullet has met `before` by the time
    // the contact finds it moving at `now`.
    bullet->PhysicsTick();
    bullet->physicalBody->SetVelocity(c.now);
    bullet->OnContactStay(contact);
    EXPECT_EQ(bullet->bulletCollisionsCount, c.hits);
    world.scene.Destroy(&bullet->Object());
    Frames(1);
  }
}

TEST_F(BulletTest, ABulletThatStallsIsGoneAfterHalfASecond) {
  const int before = BulletBehaviour::BULLETS_EXISTS;
  BulletBehaviour* bullet = FireBullet({0.0f, 0.0f}, {0.0f, 0.0f});
  Ref<BulletBehaviour> ref = bullet;
  // 27 frames are 0.45 s and the six after them make 0.55 s, one check on each side of the limit.
  Frames(27);
  EXPECT_TRUE(ref) << "still within the half second";
  Frames(6);
  EXPECT_FALSE(ref);
  EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, before);
}

TEST_F(BulletTest, LeavingThePlayAreaEndsTheBullet) {
  // 8 m across from the origin (the camera's size); 8 / (9 / 16) up and down.
  struct Case {
    Vec2 from;
    Vec2 aim;
    int framesInside;
  };
  // At 25 units a second a bullet gains about 0.42 a frame: from 7.0 it is near 7.83 after two
  // frames, still inside 8, and well past it four frames later. The vertical edge is at about
  // 14.2, so the shot from 13.8 is checked before any step.
  const Case cases[] = {{{7.0f, 0.0f}, {1.0f, 0.0f}, 2}, {{0.0f, 13.8f}, {0.0f, 1.0f}, 0}};
  for (const Case& c : cases) {
    Ref<BulletBehaviour> ref = FireBullet(c.from, c.aim);
    Frames(c.framesInside);
    EXPECT_TRUE(ref);
    Frames(4);
    EXPECT_FALSE(ref);
  }
  EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 0);
}

}  // namespace
