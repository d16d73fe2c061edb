/*
 * Plays the missile character through queued pointer events and whole frames, then reads the
 * outcome from the shooter, the missile's body and the hub. A missile hangs under the muzzle with
 * its body off until the stick is pressed; that press detaches it, and later stick positions turn
 * its velocity without changing its speed. The next missile appears only once the flying one is
 * gone. The fixture builds the room and gives the first missile time to load, so tests start from
 * a waiting one. The last test leaves the stick alone and drops a rocket by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../enemies/EnemyFixture.h"
#include "core/GameActions.h"
#include "engine/audio/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/player/Joystick.h"
#include "gameplay/player/ProjectileShooter.h"
#include "gameplay/player/RocketBehaviour.h"
#include "gameplay/player/TargetedMissile.h"

using namespace engine;

namespace {

// Counts the explosions the hub hears.
class BlastLog : public Component {
 public:
  int blasts = 0;
  void Blast() { ++blasts; }
};

// The missile character standing left of centre in an empty room without gravity; the stick's pad
// sits at the bottom middle of the 1080x1920 canvas.
class Missiles : public enemiestest::EnemyFixture {
 protected:
  // Canvas pixels with y growing downward; both values hold only for the canvas size set in the
  // constructor.
  static constexpr Vec2 PAD_CENTRE{540.0f, 1620.0f};
  static constexpr float PAD_RADIUS = 180.0f;

  Missiles() {
    UiScreen::SetSizeOverride(1080, 1920);
    // Queued pointer events enter through BeginFrame, so an event has no effect until a frame has
    // run after it.
    world.loop.sampleInput = [] { Input::BeginFrame(); };
    Room();
    NoGravity();
    GameObject* character = Instantiate("Prefabs/Player/PlayerMissile", nullptr, Vec3(-2.0f, -3.0f, 0.0f));
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_NE(character, nullptr);
    shooter = character ? character->GetComponent<ProjectileShooter>() : nullptr;
    blasts = GetScene().CreateObject("BlastLog")->AddComponent<BlastLog>();
    GameActions::OnExplosionBoxDestroyed.Add(Observable::Callback<>::Of(blasts, &BlastLog::Blast));
    // Time for the character to start and hang its first missile at the muzzle.
    Frames(2);
  }

  // Null in the gap between one missile being destroyed and the next being made.
  TargetedMissile* Waiting() { return shooter->Projectile.Get(); }
  GameObject* Muzzle() { return shooter->ProjectileOriginPoint.Get(); }
  std::vector<TargetedMissile*> Live() { return GetScene().FindObjectsOfType<TargetedMissile>(); }
  // The stick pushed to `direction` (each axis -1 .. 1, y up) and held there for a frame.
  void Push(Vec2 direction) {
    // The y axis turns over between stick and canvas: {0, 0.5} becomes 1620 - 90 = 1530, above the
    // centre.
    const Vec2 at{PAD_CENTRE.x + direction.x * PAD_RADIUS, PAD_CENTRE.y - direction.y * PAD_RADIUS};
    // Only the first push presses; while the pointer is down, later pushes drag it, so the stick
    // stays in one unbroken hold.
    if (!Input::PointerHeld())
      Input::QueuePointerDown(at);
    else
      Input::QueuePointerMove(at);
    Frames(1);
  }
  void Release() {
    // Lifting where the pointer already is keeps the release from adding a last turn of the stick.
    Input::QueuePointerUp(Input::PointerPosition());
    Frames(1);
  }
  TargetedMissile* Launch(Vec2 direction) {
    // Read before the press, while the shooter still holds this missile as the waiting one.
    TargetedMissile* missile = Waiting();
    // The press sets the missile off; the stick steers it from the frame after.
    Push(direction);
    Push(direction);
    return missile;
  }

  // Swaps the waiting missile for one of another kind.
  void Load(const char* kind) {
    // The kind must change before the waiting missile goes, because the next frame builds the
    // replacement from it. A missile must be waiting when this is called.
    shooter->ProjectileObject = AssetRef<Template>(kind);
    GetScene().DestroyNow(&Waiting()->Object());
    Frames(1);
  }
  Vec2 MuzzleAt() { return Muzzle()->GetTransform().Position().XY(); }

  ProjectileShooter* shooter = nullptr;
  BlastLog* blasts = nullptr;
};

TEST_F(Missiles, OneMissileWaitsAtTheMuzzleWithItsBodyAtRest) {
  ASSERT_NE(Waiting(), nullptr);
  EXPECT_EQ(Live().size(), 1u);
  EXPECT_EQ(Waiting()->Object().Parent(), Muzzle());
  EXPECT_LT(Distance(Waiting()->GetTransform().Position(), Muzzle()->GetTransform().Position()), 1e-4f);
  EXPECT_FALSE(Waiting()->MissleRB.Get()->Simulated());
  EXPECT_FALSE(Waiting()->setOff);
}

TEST_F(Missiles, APressOffTheInterfaceLeavesTheMissileWaiting) {
  // The pad reaches from y 1440 to 1800, so a press at 500 lands far above it.
  Input::QueuePointerDown({540.0f, 500.0f});
  Frames(3);
  Input::QueuePointerUp({540.0f, 500.0f});
  Frames(1);
  ASSERT_NE(Waiting(), nullptr);
  EXPECT_FALSE(Waiting()->setOff);
  EXPECT_EQ(Waiting()->Object().Parent(), Muzzle());
}

TEST_F(Missiles, TheStickSetsTheMissileOffAndSteersItAtOneSpeed) {
  TargetedMissile* missile = Launch({1.0f, 0.0f});
  ASSERT_NE(missile, nullptr);
  EXPECT_TRUE(missile->setOff);
  EXPECT_EQ(missile->Object().Parent(), nullptr);
  EXPECT_TRUE(missile->MissleRB.Get()->Simulated());
  struct Case {
    Vec2 stick;
    Vec2 velocity;
    float angle;
  };
  // Only the stick's direction counts, not how far it is pushed: (0, 0.5) still gives the full
  // speed of 10, and (-0.4, -0.4) gives 10 / sqrt 2 = 7.0711 down each axis, at 180 + 45 = 225
  // degrees.
  const Case cases[] = {{{1.0f, 0.0f}, {10.0f, 0.0f}, 0.0f},
                        {{0.0f, 0.5f}, {0.0f, 10.0f}, 90.0f},
                        {{-0.4f, -0.4f}, {-7.0711f, -7.0711f}, 225.0f}};
  for (const Case& c : cases) {
    Push(c.stick);
    Frames(1);
    const Vec2 v = missile->MissleRB.Get()->Velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-3f) << c.angle;
    EXPECT_NEAR(v.y, c.velocity.y, 1e-3f) << c.angle;
    EXPECT_NEAR(missile->MissileAnimator.Get()->GetTransform().LocalEulerAngles().z, c.angle, 0.01f);
  }
  EXPECT_EQ(Live().size(), 1u) << "the next missile comes only once this one is gone";
}

TEST_F(Missiles, ReleasingTheStickKeepsTheLastVelocity) {
  // This direction has length 1, so at speed 10 the velocity to keep is (6, 8).
  TargetedMissile* missile = Launch({0.6f, 0.8f});
  Frames(1);
  Release();
  Frames(20);
  const Vec2 v = missile->MissleRB.Get()->Velocity();
  EXPECT_NEAR(v.x, 6.0f, 1e-3f);
  EXPECT_NEAR(v.y, 8.0f, 1e-3f);
}

TEST_F(Missiles, InputSwitchedOffFreezesTheSteeringButNotTheFlight) {
  TargetedMissile* missile = Launch({1.0f, 0.0f});
  Frames(1);
  GameActions::OnInputEnableChanged.Rise(false);
  // The stick goes straight up while input is off; had it been heard, the velocity would have
  // turned to (0, 10).
  Push({0.0f, 1.0f});
  Frames(2);
  const Vec2 v = missile->MissleRB.Get()->Velocity();
  EXPECT_NEAR(v.x, 10.0f, 1e-3f);
  EXPECT_NEAR(v.y, 0.0f, 1e-3f);
  // The pointer is still down here, so it is the switch and not a release that clears the press.
  EXPECT_FALSE(shooter->isPressed);
  GameActions::OnInputEnableChanged.Rise(true);
}

TEST_F(Missiles, AMissileOffTheScreenIsReplacedAtTheMuzzleTheNextFrame) {
  // Held in a Ref because the missile is destroyed below, after which the Ref reads as null.
  Ref<TargetedMissile> missile = Launch({1.0f, 0.0f});
  Release();
  // The canvas is taller than wide, so half the view's width is orthographicSize x 1080 / 1920,
  // and this x lies well past the right edge.
  missile.Get()->MissleRB.Get()->SetPosition({Camera::Main()->orthographicSize + 1.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(missile.Get(), nullptr);
  // Removal and replacement take separate frames: after the first the scene holds no missile at
  // all.
  EXPECT_TRUE(Live().empty());
  Frames(1);
  ASSERT_EQ(Live().size(), 1u);
  TargetedMissile* next = Live().front();
  EXPECT_EQ(next->Object().Parent(), Muzzle());
  EXPECT_FALSE(next->setOff);
}

TEST_F(Missiles, KillLayersAreBlownUpOrBittenAndDeathLayersEndTheMissile) {
  struct Case {
    std::string what;
    const char* kind;
    bool wall;
    bool missileLives;
    int blasts;
    std::vector<DeathCause> causes;
  };
  const Case cases[] = {
      {"an exploding missile on an enemy",
       "Prefabs/Weapons/Missile",
       false,
       false,
       1,
       {DeathCause::Explosion}},
      {"a biting missile on an enemy", "Prefabs/Weapons/BitingMissile", false, true, 0, {}},
      {"an exploding missile on a wall", "Prefabs/Weapons/Missile", true, false, 0, {}},
      {"a biting missile on a wall", "Prefabs/Weapons/BitingMissile", true, false, 0, {}},
  };
  for (const Case& c : cases) {
    Load(c.kind);
    GameObject* target = nullptr;
    if (c.wall) {
      target = GetScene().CreateObject("Wall");
      target->GetTransform().SetPosition({2.5f, MuzzleAt().y, 0.0f});
      target->AddComponent<BoxCollider2D>()->SetSize({0.5f, 4.0f});
    } else {
      target = Enemy({2.5f, MuzzleAt().y - 0.5f});
    }
    // The target gets a frame to settle before the counters are cleared, so nothing its arrival
    // raises is counted.
    Frames(1);
    hub->Reset();
    blasts->blasts = 0;
    Ref<TargetedMissile> missile = Launch({1.0f, 0.0f});
    Release();
    // At 10 units a second and 60 frames a second this covers about 6.7 units, enough to get from
    // the character at x -2 to the target at 2.5.
    Frames(40);
    EXPECT_EQ(missile.Get() != nullptr, c.missileLives) << c.what;
    EXPECT_EQ(blasts->blasts, c.blasts) << c.what;
    EXPECT_EQ(hub->causes, c.causes) << c.what;
    // Survivors and any waiting missile go together; the frame run below hangs a new one, which
    // Load needs in the next round.
    for (TargetedMissile* m : Live()) GetScene().DestroyNow(&m->Object());
    GetScene().DestroyNow(target);
    Frames(1);
  }
}

TEST_F(Missiles, ARocketIsPutAwayOnItsFirstContactOnlyWhileRocketsAreCutShort) {
  struct Case {
    bool cutShort;
    bool putAway;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    // The flag is static and outlives the scene, which is why it goes back to false after the
    // loop.
    RocketBehaviour::DESTROY_ROCKETS = c.cutShort;
    GameObject* floor = GetScene().CreateObject("Floor");
    floor->GetTransform().SetPosition({3.0f, 2.0f, 0.0f});
    floor->AddComponent<BoxCollider2D>()->SetSize({3.0f, 0.5f});
    GameObject* rocket = Instantiate("Prefabs/Weapons/Rocket", nullptr, Vec3(3.0f, 3.0f, 0.0f));
    ASSERT_NE(rocket, nullptr);
    auto* behaviour = rocket->GetComponent<RocketBehaviour>();
    // The floor's top is at 2 + 0.25 = 2.25 and the rocket starts at 3, so at 5 units a second it
    // lands within 0.15 s, about 9 of the 30 frames.
    behaviour->rocketRig.Get()->SetVelocity({0.0f, -5.0f});
    Frames(30);
    EXPECT_EQ(behaviour->rocketCollisionsCount, 1) << c.cutShort;
    EXPECT_EQ(!behaviour->RocketSprite.Get()->Enabled(), c.putAway) << c.cutShort;
    EXPECT_EQ(!behaviour->rocketRig.Get()->Simulated(), c.putAway) << c.cutShort;
    EXPECT_EQ(rocket->IsDestroying(), false) << "put away rockets linger for a second";
    // Together with the first 30 frames this makes a second and a half, longer than a put away
    // rocket stays in the scene.
    Frames(60);
    EXPECT_EQ(GetScene().FindObjectsOfType<RocketBehaviour>().empty(), c.putAway) << c.cutShort;
    for (RocketBehaviour* r : GetScene().FindObjectsOfType<RocketBehaviour>())
      GetScene().DestroyNow(&r->Object());
    GetScene().DestroyNow(floor);
  }
  RocketBehaviour::DESTROY_ROCKETS = false;
}

}  // namespace
