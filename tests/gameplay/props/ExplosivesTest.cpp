/*
 * Sets off exploding boxes and cannon balls in a live scene and checks who is pushed, who is told
 * and what is left behind. The tests spawn props and plain bodies, trigger a blast or a contact,
 * step frames, and then read velocities, relay signals, the tally of destroyed boxes and counts of
 * named objects. A box goes off some frames after its trigger, so its blast is waited for by
 * stepping, while a ball bursts by itself on its first touch. Values needed from a prop are read
 * before it goes off, because the blast removes it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PropsFixture.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "gameplay/props/CannonBall.h"
#include "gameplay/props/Explodable.h"
#include "gameplay/props/ExplosionBox.h"

namespace {

using engine::Vec2;
using propstest::HubTally;

class Explosives : public propstest::PropsFixture {
 protected:
  // Steps until the hub hears of a blast; false when none comes in `limit` frames.
  bool FramesUntilBlast(HubTally& blasts, int limit = 60) {
    // Counting from the present tally lets one test wait for several blasts in turn: with one
    // already heard, the next call returns true at two.
    const int before = blasts.count;
    for (int i = 0; i < limit; ++i) {
      Frames(1);
      if (blasts.count > before) return true;
    }
    return false;
  }
};

TEST_F(Explosives, ABlastPushesByDistanceAndSetsOffOnlyTheBoxesInReach) {
  HubTally blasts(GameActions::OnExplosionBoxDestroyed);
  engine::GameObject* first = Prop("ExplosionBox", {0.0f, 0.0f});
  engine::GameObject* inReach = Prop("ExplosionBox", {1.8f, 0.0f});
  // Three units from the first box and 4.8 from the second, so neither blast may reach it and it
  // has to be the one box left at the end.
  engine::GameObject* outOfReach = Prop("ExplosionBox", {-3.0f, 0.0f});
  // Both bodies sit straight above the first box, so their push has no sideways part, and the
  // distances 0.6 and 1.8 give the ratio of three checked below.
  engine::GameObject* near = Body("Near", {0.0f, 0.6f});
  engine::GameObject* far = Body("Far", {0.0f, 1.8f});
  std::vector<Vec2> heard;
  far->AddComponent<Explodable>()->OnExplosionEvent.Connect([&](Vec2 force) { heard.push_back(force); });
  Frames(1);

  const float power = first->GetComponent<ExplosionBox>()->explosionPower;
  first->GetComponent<ExplosionBox>()->ExplodeDelayed();
  Frames(3);  // held for the delay: nothing yet
  EXPECT_EQ(blasts.count, 0);
  ASSERT_TRUE(FramesUntilBlast(blasts));
  EXPECT_GE(engine::Time::Now(), 0.1);

  // Read before the second box goes off, as its blast could add to these velocities.
  const Vec2 nearPush = near->GetComponent<engine::Rigidbody2D>()->Velocity();
  const Vec2 farPush = far->GetComponent<engine::Rigidbody2D>()->Velocity();
  // The push is the whole offset from the box times the power, not a unit direction, so the
  // farther body is thrown harder.
  EXPECT_NEAR(nearPush.y, power * 0.6f, 1.0f);  // impulse over a mass of 1
  EXPECT_NEAR(farPush.y, power * 1.8f, 1.0f);
  EXPECT_NEAR(farPush.y / nearPush.y, 3.0f, 1e-3f);
  EXPECT_NEAR(nearPush.x, 0.0f, 1e-3f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NEAR(heard[0].y, power * 1.8f, 1.0f);

  // The box in reach was told through its relay and holds still through its own delay.
  EXPECT_TRUE(inReach->GetComponent<ExplosionBox>()->exploding);
  EXPECT_EQ(inReach->GetComponent<engine::Rigidbody2D>()->Velocity(), Vec2{});
  EXPECT_FALSE(outOfReach->GetComponent<ExplosionBox>()->exploding);
  ASSERT_TRUE(FramesUntilBlast(blasts));
  // Half a second more leaves time for a third blast to show, had the distant box been set off
  // after all.
  Frames(30);
  EXPECT_EQ(blasts.count, 2);
  EXPECT_EQ(CountNamed("ExplosionBox"), 1u);
  EXPECT_FALSE(outOfReach->IsDestroying());
  EXPECT_EQ(CountNamed("Explosion"), 2u);
  Frames(120);  // the effects go after two seconds
  EXPECT_EQ(CountNamed("Explosion"), 0u);
}

TEST_F(Explosives, ContactsSetTheBoxOffOnlyWhenAllowedAndNeverAGrenade) {
  // The speed limit of 3 is inclusive: 2.99 does nothing and 3.0 sets the box off. A bullet needs
  // no such speed, a grenade fails even at 50, and with contacts switched off neither a bullet nor
  // a fast body counts.
  const struct {
    bool byContact;
    const char* layer;
    float speed;
    bool setsOff;
  } cases[] = {
      {true, "Bullet", 0.1f, true},  {true, "Grenade", 50.0f, false}, {true, "Default", 2.99f, false},
      {true, "Default", 3.0f, true}, {false, "Bullet", 0.1f, false},  {false, "Default", 50.0f, false},
  };
  for (const auto& c : cases) {
    const engine::ObjectRef box = Prop("ExplosionBox");
    auto* explosive = box->GetComponent<ExplosionBox>();
    explosive->SetOnCollisionExplosionState(c.byContact);
    // The contact is handed straight to the handler, so the flag can be read at once without a
    // physics step.
    explosive->OnContactBegin(ContactFrom(*box, c.layer, c.speed));
    EXPECT_EQ(explosive->exploding, c.setsOff) << c.byContact << " " << c.layer << " at " << c.speed;
    // A box that was set off would otherwise blow up beside the one spawned for the next case.
    DestroyIfAlive(box);
    Frames(1);
  }
}

TEST_F(Explosives, ABoxThatIgnoresContactsStillGoesOffOnceByEventHowEverOftenTriggered) {
  HubTally blasts(GameActions::OnExplosionBoxDestroyed);
  engine::GameObject* box = Prop("ExplosionBox");
  auto* explosive = box->GetComponent<ExplosionBox>();
  explosive->SetOnCollisionExplosionState(false);
  explosive->ExplodeDelayed();
  // Given after the first trigger, so that the zero read below can come from nothing but the
  // second one.
  box->GetComponent<engine::Rigidbody2D>()->SetVelocity({3.0f, 0.0f});
  explosive->Explode(0.0f);  // a second trigger only stops it again
  EXPECT_EQ(box->GetComponent<engine::Rigidbody2D>()->Velocity(), Vec2{});
  Frames(30);
  EXPECT_EQ(blasts.count, 1);
  EXPECT_EQ(CountNamed("ExplosionBox"), 0u);
}

TEST_F(Explosives, ABlastSkipsExcludedLayersAndPushesNoBulletButTellsItsRelay) {
  HubTally blasts(GameActions::OnExplosionBoxDestroyed);
  engine::GameObject* box = Prop("ExplosionBox");
  auto* explosive = box->GetComponent<ExplosionBox>();
  explosive->explostionExclusionMask = engine::LayerBit(engine::Project::LayerIndex("Enemy"));
  // Both bodies are one unit away on opposite sides, so their layers alone explain the different
  // results.
  engine::GameObject* bullet = Body("Bullet", {0.0f, 1.0f}, "Bullet");
  engine::GameObject* enemy = Body("Enemy", {0.0f, -1.0f}, "Enemy");
  int bulletHeard = 0, enemyHeard = 0;
  bullet->AddComponent<Explodable>()->OnExplosionEvent.Connect([&](Vec2) { ++bulletHeard; });
  enemy->AddComponent<Explodable>()->OnExplosionEvent.Connect([&](Vec2) { ++enemyHeard; });
  explosive->Explode(0.0f);
  ASSERT_TRUE(FramesUntilBlast(blasts));
  EXPECT_EQ(bullet->GetComponent<engine::Rigidbody2D>()->Velocity(), Vec2{});
  EXPECT_EQ(enemy->GetComponent<engine::Rigidbody2D>()->Velocity(), Vec2{});
  // The two exemptions differ: a bullet escapes the impulse but its relay still fires, while a
  // layer in the exclusion mask gets neither.
  EXPECT_EQ(bulletHeard, 1);
  EXPECT_EQ(enemyHeard, 0);
}

TEST_F(Explosives, ABallBurstsOnItsFirstTriggerPushingUnitDirectionsAndItsSparksOutliveIt) {
  const engine::ObjectRef ball = Prop("CannonBall", {0.0f, 0.0f});
  engine::GameObject* side = Body("Side", {1.0f, 0.0f});
  engine::GameObject* corner = Body("Corner", {1.0f, 1.0f});
  engine::GameObject* beyond = Body("Beyond", {0.0f, 3.0f});
  std::vector<Vec2> heard;
  corner->AddComponent<Explodable>()->OnExplosionEvent.Connect([&](Vec2 force) { heard.push_back(force); });
  // Close enough to touch the ball and start the burst.
  Body("Wall", {0.3f, 0.0f}, "Default", 0.1f)
      ->GetComponent<engine::Rigidbody2D>()
      ->SetBodyType(engine::RigidbodyType2D::Static);
  const float force = ball->GetComponent<CannonBall>()->explosionForce;
  Frames(2);

  EXPECT_TRUE(!ball || ball->IsDestroying());
  const Vec2 sidePush = side->GetComponent<engine::Rigidbody2D>()->Velocity();
  EXPECT_NEAR(sidePush.x, force, 0.2f);
  EXPECT_NEAR(sidePush.y, 0.0f, 1e-3f);
  ASSERT_EQ(heard.size(), 1u);
  // The direction is scaled to length one, unlike a box's: the corner body at distance 1.41 gets
  // the full force, split as force / 1.41 on each axis.
  EXPECT_NEAR(heard[0].x, force / std::sqrt(2.0f), 1e-3f);
  EXPECT_NEAR(heard[0].y, force / std::sqrt(2.0f), 1e-3f);
  EXPECT_EQ(beyond->GetComponent<engine::Rigidbody2D>()->Velocity(), Vec2{});
  Frames(1);
  EXPECT_EQ(CountNamed("CannonBall"), 0u);
  EXPECT_EQ(CountNamed("Blast"), 1u);  // the sparks, cut loose
  Frames(70);
  EXPECT_EQ(CountNamed("Blast"), 0u);
}

TEST_F(Explosives, ABallLeavingTheViewFromTheOriginIsRemoved) {
  engine::GameObject* eye = GetScene().CreateObject("Camera");
  eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  eye->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
  const float aspect = eye->GetComponent<engine::Camera>()->Aspect();
  // The limits are 5 along x, the orthographic size itself, and 5 divided by the aspect along y;
  // an aspect of 2 would make that 2.5. The cases lie 0.1 to either side.
  const struct {
    Vec2 at;
    bool removed;
  } cases[] = {{{4.9f, 0.0f}, false},
               {{5.1f, 0.0f}, true},
               {{-5.1f, 0.0f}, true},
               {{0.0f, 5.0f / aspect - 0.1f}, false},
               {{0.0f, 5.0f / aspect + 0.1f}, true}};
  for (const auto& c : cases) {
    const engine::ObjectRef ball = Prop("CannonBall", c.at);
    Frames(1);
    // The reference turns null once the ball is destroyed, and one frame has to be enough for
    // that.
    EXPECT_EQ(!ball, c.removed) << c.at.x << "," << c.at.y;
    DestroyIfAlive(ball);
    Frames(1);
  }
}

}  // namespace
