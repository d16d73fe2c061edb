/*
 * Breakable props are driven here in two ways: with built contacts passed straight to
 * OnContactBegin, which pins exact speeds and layers, and with real bodies colliding over a run of
 * frames. Breaking only marks an object for removal and raises its event; the object leaves the
 * scene in the next Frames call, so the tests step once before counting by name. Tests that build
 * a prop per table row share one scene between the rows, so leftovers have to be gone before the
 * next row counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PropsFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/TextMesh.h"
#include "gameplay/props/BalloonBehaviour.h"
#include "gameplay/props/BulletproofGlassBehaviour.h"
#include "gameplay/props/DestructibleBox.h"
#include "gameplay/props/DestructibleWall.h"

namespace {

using propstest::HubTally;

class Breakables : public propstest::PropsFixture {};

TEST_F(Breakables, ABoxBreaksOnABulletOrAKnockAtItsThresholdAndRaisesItsEventOnce) {
  // The pair 9.99 and 10.0 fixes the threshold as inclusive. A bullet breaks the box even at 0.1,
  // while an obscured layer blocks a break at 30 and a disabled box ignores even a bullet.
  const struct {
    const char* layer;
    float speed;
    bool obscured, enabled, breaks;
  } cases[] = {
      {"Default", 9.99f, false, true, false}, {"Default", 10.0f, false, true, true},
      {"Default", 25.0f, false, true, true},  {"Bullet", 0.1f, false, true, true},
      {"Enemy", 30.0f, true, true, false},    {"Bullet", 30.0f, false, false, false},
  };
  for (const auto& c : cases) {
    HubTally destroyed(GameActions::OnBoxDestroyed);
    // Held as a reference because the box may be gone after Frames(1), and DestroyIfAlive has to
    // be able to tell.
    const engine::ObjectRef box = Prop("DestructibleBox");
    auto* behaviour = box->GetComponent<DestructibleBox>();
    if (c.obscured)
      behaviour->obscureCollisionDestructionLayer = engine::LayerBit(engine::Project::LayerIndex(c.layer));
    behaviour->EnableDestruction(c.enabled);
    const engine::Contact2D contact = ContactFrom(*box, c.layer, c.speed);
    behaviour->OnContactBegin(contact);
    behaviour->OnContactBegin(contact);  // a second contact of the same step
    const std::string label = std::string(c.layer) + " at " + std::to_string(c.speed);
    EXPECT_EQ(destroyed.count, c.breaks ? 1 : 0) << label;
    Frames(1);
    EXPECT_EQ(CountNamed("DestructibleBox"), c.breaks ? 0u : 1u) << label;
    EXPECT_EQ(CountNamed("WoodBreak"), c.breaks ? 1u : 0u) << label;
    // Clears the box in rows where it survived; otherwise the next row would count two.
    DestroyIfAlive(box);
    Frames(100);  // the pieces play out and go
    ASSERT_EQ(CountNamed("WoodBreak"), 0u) << label;
  }
}

TEST_F(Breakables, ABoxStruckHardInPlayBreaksAndASoftKnockLeavesIt) {
  const struct {
    float speed;
    bool breaks;
  } cases[] = {{4.0f, false}, {16.0f, true}};
  for (const auto& c : cases) {
    HubTally destroyed(GameActions::OnBoxDestroyed);
    const engine::ObjectRef box = Prop("DestructibleBox", {0.0f, 0.0f});
    const engine::ObjectRef rock = Body("Rock", {0.0f, 2.0f}, "Default", 0.2f);
    rock->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, -c.speed});
    // At speed 4 the two units take at most 0.5 s, about 30 frames, so 40 frames are enough for
    // both rows to hit.
    Frames(40);
    EXPECT_EQ(destroyed.count, c.breaks ? 1 : 0) << c.speed;
    EXPECT_EQ(CountNamed("DestructibleBox"), c.breaks ? 0u : 1u) << c.speed;
    DestroyIfAlive(box);
    DestroyIfAlive(rock);
    Frames(100);
  }
}

TEST_F(Breakables, AWallCountsDownBulletsAndNeverShowsZero) {
  // With health 3 the bullets show 2, then 1, and the third destroys the wall. With health 1 the
  // first bullet already does, so no number is expected in between.
  const struct {
    int health;
    std::vector<std::string> shown;  // after each bullet but the last
  } cases[] = {{3, {"2", "1"}}, {1, {}}};
  for (const auto& c : cases) {
    engine::GameObject* wall = Prop("DestructibleWall");
    auto* behaviour = wall->GetComponent<DestructibleWall>();
    auto* number = wall->FindChild("Number")->GetComponent<engine::TextMesh>();
    EXPECT_EQ(number->text, "3");
    EXPECT_EQ(number->sortingOrder, DestructibleWall::NUMBER_SORTING_ORDER);
    behaviour->wallHealth = c.health;
    // The number was drawn for the prefab's health of 3, so it has to be redrawn after the field
    // is set by hand.
    behaviour->SetBoxHealthSprite();

    behaviour->OnContactBegin(ContactFrom(*wall, "Default", 40.0f));  // only bullets count
    EXPECT_EQ(behaviour->wallHealth, c.health);
    for (const std::string& expected : c.shown) {
      behaviour->OnContactBegin(ContactFrom(*wall, "Bullet", 1.0f));
      EXPECT_EQ(number->text, expected);
      EXPECT_FALSE(wall->IsDestroying());
    }
    behaviour->OnContactBegin(ContactFrom(*wall, "Bullet", 1.0f));
    EXPECT_TRUE(wall->IsDestroying()) << c.health;
    // Read before Frames(1), while the wall and its text still exist.
    EXPECT_NE(number->text, "0");
    Frames(1);
    EXPECT_EQ(CountNamed("DestructibleWall"), 0u);
    EXPECT_EQ(CountNamed("MetalDebris"), 1u);
    Frames(130);  // the debris goes after two seconds
    EXPECT_EQ(CountNamed("MetalDebris"), 0u);
  }
}

// A long run of equal, non-zero samples, so that a source started by a hit is still playing when
// the test asks.
std::shared_ptr<engine::AudioClip> Ping() {
  return engine::AudioClip::FromSamples("Ping", std::vector<std::int16_t>(22050, 2000));
}

TEST_F(Breakables, GlassRingsOnBulletsAndHardKnocksAndNeverBreaks) {
  // Unlike the box, the glass needs more than its threshold: 4.0 is silent and 4.05 rings. Bullets
  // ring at any tested speed, but a slow grenade is judged by speed like other layers.
  const struct {
    const char* layer;
    float speed;
    bool rings;
  } cases[] = {
      {"Default", 4.0f, false}, {"Default", 4.05f, true}, {"Bullet", 0.2f, true}, {"Grenade", 1.0f, false}};
  engine::GameObject* glass = Prop("BulletproofGlass");
  auto* sound = glass->AddComponent<engine::AudioSource>();
  sound->clip = Ping();
  glass->GetComponent<BulletproofGlassBehaviour>()->hitGlassSound = sound;
  for (const auto& c : cases) {
    // Silences the ring of the row before, which would otherwise make a quiet row look as if it
    // rang.
    sound->Stop();
    glass->GetComponent<BulletproofGlassBehaviour>()->OnContactBegin(ContactFrom(*glass, c.layer, c.speed));
    EXPECT_EQ(sound->IsPlaying(), c.rings) << c.layer << " at " << c.speed;
  }
  Frames(2);
  EXPECT_EQ(CountNamed("BulletproofGlass"), 1u);
}

TEST_F(Breakables, ADroneKeepsItsCourseAfterASoftHitAndComesDownOnceOnAHardOne) {
  HubTally downed(GameActions::OnDroneDestroyed);
  engine::GameObject* drone = Prop("DroneBalloon");
  auto* body = drone->GetComponent<engine::Rigidbody2D>();
  Frames(2);
  EXPECT_EQ(body->GravityScale(), 0.0f);

  // Creeping up from the side at about the drone's own pace: too soft to bring it down.
  const engine::Vec2 at = drone->GetTransform().Position().XY();
  const engine::ObjectRef nudge = Body("Nudge", at + engine::Vec2{-0.9f, 0.0f}, "Default", 0.2f);
  // The upward 1 matches the drone's own climb, so the two close at only about 1 sideways, below
  // the drone's threshold of 2.
  nudge->GetComponent<engine::Rigidbody2D>()->SetVelocity({1.0f, 1.0f});
  Frames(40);
  DestroyIfAlive(nudge);
  Frames(2);
  ASSERT_FALSE(drone->IsDestroying());
  EXPECT_EQ(downed.count, 0);
  // The push has been undone: the drone is back to climbing straight up at 1, so its course is
  // restored after contact and not left to physics.
  EXPECT_NEAR(body->Velocity().x, 0.0f, 1e-4f);
  EXPECT_NEAR(body->Velocity().y, 1.0f, 1e-4f);

  drone->GetComponent<BalloonBehaviour>()->SetVelocityX(0.5f);
  Frames(2);
  EXPECT_NEAR(body->Velocity().x, 0.5f, 1e-4f);

  auto* behaviour = drone->GetComponent<BalloonBehaviour>();
  behaviour->OnContactBegin(ContactFrom(*drone, "Default", 2.0f));  // not above the threshold
  EXPECT_FALSE(drone->IsDestroying());
  behaviour->OnContactBegin(ContactFrom(*drone, "Default", 2.5f));
  // The drone is already marked for removal but can still be called, so this second hard hit
  // checks that the event is not raised again.
  behaviour->OnContactBegin(ContactFrom(*drone, "Bullet", 9.0f));
  EXPECT_EQ(downed.count, 1);
  Frames(1);
  EXPECT_EQ(CountNamed("DroneBalloon"), 0u);
  EXPECT_EQ(CountNamed("DroneDebris"), 1u);
}

}  // namespace
