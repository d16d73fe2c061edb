/*
 * Boots the whole game into force and missile levels, plays them with queued pointer events and
 * checks how the bodies, missiles and level progress respond. The fixture adds listeners on two
 * GameActions events, taps given as angles from the character's aim origin, and a stick steered
 * leg by leg. The force test taps twice, to grab and then to throw, while the missile tests hold
 * the stick and follow the projectile through object references that read false once it is gone.
 * Play and then Settle come before any input, because the helpers look up objects of the loaded
 * level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameRoomFixture.h"
#include "core/DeathCause.h"
#include "core/GameActions.h"
#include "core/levels/GameModeProgress.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/player/CharacterForce.h"
#include "gameplay/player/DirectionInput.h"
#include "gameplay/player/ForceInteractor.h"
#include "gameplay/player/Joystick.h"
#include "gameplay/player/ProjectileShooter.h"

namespace {

// Static because the callbacks are built from plain functions with no fixture instance behind
// them. The values therefore outlive a test, and the fixture's constructor resets them.
struct Deaths {
  static inline std::vector<DeathCause> heard;
  static inline int shots = 0;
  static void Death(DeathCause cause) { heard.push_back(cause); }
  static void Shot(engine::GameObject&) { ++shots; }
};

// Unit vector in world axes, y up: 0 degrees is right, 90 is up.
engine::Vec2 Along(float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  return {std::cos(r), std::sin(r)};
}

// The force and missile worlds as the player meets them: the game booted into the level, played
// through the pointer.
class ForceMissileLevels : public GameRoomRun {
 protected:
  ForceMissileLevels() {
    Deaths::heard.clear();
    Deaths::shots = 0;
    GameActions::OnEnemyDeath.Register(Observable::Callback<DeathCause>::Of(&Deaths::Death));
    GameActions::OnPlayerShoot.Register(Observable::Callback<engine::GameObject&>::Of(&Deaths::Shot));
  }
  ~ForceMissileLevels() override {
    GameActions::OnEnemyDeath.Unregister(Observable::Callback<DeathCause>::Of(&Deaths::Death));
    GameActions::OnPlayerShoot.Unregister(Observable::Callback<engine::GameObject&>::Of(&Deaths::Shot));
  }

  // Everyone has settled on the ground: the first aim comes 45 frames into the level, as the solver's.
  void Settle() { world.Frames(43); }

  // Looks up the current level's score, so call it as soon as the special panel shows: once
  // another level loads, CurrentLevelID names that one. A mode without progress counts as not won.
  bool Won() {
    GameModeProgress* progress = GameProgress::Instance()->GetProgress(Controller()->gameData.Mode());
    return progress && progress->GetLevelStatus(Controller()->CurrentLevelID()).levelScore >= 1;
  }

  // A tap 2.5 m out from the character's aim origin along `degrees`.
  void TapToward(float degrees) {
    const auto* input = world.scene.FindObjectOfType<DirectionInput>();
    ASSERT_NE(input, nullptr);
    // At 160 pixels a metre the tap lies 400 pixels from the aim origin: with the origin at (0,
    // 0), 90 degrees taps canvas point (540, 560).
    Tap(Screen(input->AimPosition().XY() + Along(degrees) * 2.5f));
  }
  // The inverse of Along, in -180 to 180 degrees. The level must already hold a DirectionInput, as
  // nothing here checks for it.
  float DegreesTo(engine::Vec2 at) const {
    const engine::Vec2 to = at - world.scene.FindObjectOfType<DirectionInput>()->AimPosition().XY();
    return std::atan2(to.y, to.x) * 180.0f / 3.14159265f;
  }
  // Searches only objects that carry a ForceInteractor and gives null when none has the name.
  engine::GameObject* Named(const std::string& name) const {
    for (auto* body : world.scene.FindObjectsOfType<ForceMode::ForceInteractor>())
      if (body->Object().Name() == name) return &body->Object();
    return nullptr;
  }

  // The stick's pad centre and half width; the test's output is the 1080x1920 canvas itself.
  engine::Vec2 PadCentre(float* halfWidth = nullptr) const {
    const Joystick* stick = world.scene.FindObjectOfType<Joystick>();
    // EXPECT rather than ASSERT, since ASSERT cannot return from a function that gives a value.
    // Without a stick, halfWidth stays as the caller set it.
    EXPECT_NE(stick, nullptr) << "a missile level shows the on-screen stick";
    if (!stick) return {};
    engine::Vec2 corners[4];
    stick->Object().GetComponent<engine::RectTransform>()->ScreenCorners(corners);
    if (halfWidth) *halfWidth = std::abs(corners[1].x - corners[0].x) * 0.5f;
    return (corners[0] + corners[2]) * 0.5f;
  }
  // A press on the pad, then the knob held toward each leg's direction for its frames, then let go.
  struct Leg {
    float degrees;
    int frames;
  };
  void Steer(const std::vector<Leg>& legs, const std::function<void(int)>& afterLeg = nullptr) {
    float half = 0.0f;
    const engine::Vec2 centre = PadCentre(&half);
    engine::Input::QueuePointerDown(centre);
    world.Frames(1);
    for (std::size_t i = 0; i < legs.size(); ++i) {
      const engine::Vec2 d = Along(legs[i].degrees);
      // World y points up and canvas y down, hence the minus: with a half width of 100, a
      // 90-degree leg puts the pointer 80 pixels above the centre.
      engine::Input::QueuePointerMove(centre + engine::Vec2{d.x, -d.y} * (half * 0.8f));
      world.Frames(legs[i].frames);
      // Runs with the pointer still down, so the callback sees the missile while it is being
      // steered.
      if (afterLeg) afterLeg(static_cast<int>(i));
    }
    engine::Input::QueuePointerUp(centre);
    world.Frames(1);
  }
  ProjectileShooter& Shooter() const { return *world.scene.FindObjectOfType<ProjectileShooter>(); }
};

struct ForceCase {
  const char* level;
  const char* grabbed;  // the body the first aim takes
  bool grabbedDies;     // a standing enemy dies as it is taken
  float throwDegrees;
  bool wins;  // the throw wins the level
  const char* picture;
};

class ForceLevel : public ForceMissileLevels, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceLevel, GrabsHoldsAndThrowsItsBody) {
  const ForceCase& c = GetParam();
  Play(c.level);
  // Play has already run two frames in the level, so these 43 make up the 45 before the first aim.
  Settle();
  const engine::ObjectRef body(Named(c.grabbed));
  ASSERT_TRUE(body);
  auto* force = world.scene.FindObjectOfType<ForceMode::CharacterForce>();
  ASSERT_NE(force, nullptr) << "the level's character is the force character";
  // Only the direction comes from the body; the tap itself lands 2.5 m out, wherever the body
  // stands.
  TapToward(DegreesTo(body.Get()->GetTransform().Position().XY()));
  world.Frames(45);
  ForceMode::ForceInteractor* held = force->Target();
  ASSERT_NE(held, nullptr) << "the first aim grabs";
  EXPECT_EQ(&held->Object(), body.Get());
  // Copied before the throw, as the distance thrown is measured from this point.
  const engine::Vec2 hold = force->aimTarget.Get()->GetTransform().Position().XY();
  EXPECT_LT((held->Position() - hold).Length(), 0.5f) << "the body hangs at the hold point";
  if (c.grabbedDies) {
    ASSERT_EQ(Deaths::heard.size(), 1u);
    EXPECT_EQ(Deaths::heard[0], DeathCause::OtherObject);
    const auto* ragdoll = held->GetComponent<Ragdoll2D>();
    EXPECT_TRUE(ragdoll && ragdoll->RagdollEnabled()) << "the enemy is carried as a ragdoll";
  } else {
    EXPECT_TRUE(Deaths::heard.empty());
  }
  Picture(c.picture);

  TapToward(c.throwDegrees);
  EXPECT_EQ(force->Target(), nullptr) << "the second aim throws";
  world.Frames(30);
  ASSERT_TRUE(body);
  EXPECT_GT((body.Get()->GetTransform().Position().XY() - hold).Length(), 1.0f) << "thrown away";
  EXPECT_EQ(Deaths::shots, 0) << "grabs and throws spend no ammunition";
  // A case with wins false ends here; it does not assert that the level stays unwon.
  if (!c.wins) return;
  ASSERT_TRUE(FramesUntil([this] { return Controller()->specialPanelVisible; }, 900));
  EXPECT_TRUE(Won());
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ForceLevel,
    ::testing::Values(ForceCase{"Standard:5:1", "Crate1", false, 43.0f, true, "force-grab-crate"},
                      ForceCase{"Standard:5:2", "Fenemy1", true, 35.0f, false, "force-grab-enemy"}));

TEST_F(ForceMissileLevels, AMissileSetOffByTheStickAndSteeredWins) {
  Play("Gun:5:1");
  Settle();
  const engine::ObjectRef waiting(&Shooter().Projectile.Get()->Object());
  Steer({{78.0f, 17}, {34.0f, 6}, {-70.0f, 31}}, [&](int leg) {
    // Legs count from 0, so this is the end of the second one, 17 + 6 = 23 frames into the
    // steering.
    if (leg != 1) return;
    ASSERT_TRUE(waiting) << "the missile is still in flight over the wall";
    EXPECT_TRUE(waiting.Get()->GetComponent<TargetedMissile>()->setOff);
    Picture("missile-steered");
  });
  ASSERT_TRUE(FramesUntil([this] { return Controller()->specialPanelVisible; }, 600));
  EXPECT_TRUE(Won());
}

TEST_F(ForceMissileLevels, AMissileThatLeavesThePlayAreaIsReplacedAtTheMuzzle) {
  Play("Gun:5:1");
  Settle();
  const engine::ObjectRef first(&Shooter().Projectile.Get()->Object());
  // Straight up past the top of the play area; the stick let go, it flies on.
  Steer({{90.0f, 10}});
  ASSERT_TRUE(FramesUntil([&] { return !first; }, 300)) << "the missile is gone once out of the play area";
  // Gives the shooter a frame to put the replacement in place before it is read.
  world.Frames(1);
  TargetedMissile* next = Shooter().Projectile.Get();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(&next->Object(), first.Get());
  EXPECT_FALSE(next->setOff);
  const engine::Vec2 muzzle = Shooter().ProjectileOriginPoint.Get()->GetTransform().Position().XY();
  EXPECT_LT((next->GetTransform().Position().XY() - muzzle).Length(), 0.01f);
  EXPECT_FALSE(Controller()->specialPanelVisible) << "a lost missile loses nothing";
}

}  // namespace
