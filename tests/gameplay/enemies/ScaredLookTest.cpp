/*
 * Checks that an enemy looks scared while the player's aiming arc passes through its head and
 * returns to its idle pose otherwise. The first test drives the whole path: finger, aim, preview
 * dots, the enemy's listener and at last the animator's flag, index and state. The second sets the
 * animator directly to check the poses by the angle of an arm, and the third leaves the player
 * out. An aim needs a frame after the finger moves before its effect can be read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CoreRegistration.h"
#include "engine/render/anim/Animator.h"
#include "gameplay/achievements/AchievementTrackersRegistration.h"
#include "gameplay/enemies/EnemiesRegistration.h"
#include "gameplay/enemies/EnemyAnimation.h"
#include "gameplay/player/Luchador.h"
#include "gameplay/player/ThrowTrajectory.h"
#include "gameplay/props/PropsRegistration.h"
#include "meta/skins/SkinsRegistration.h"
#include "tests/gameplay/player/PlayerTestSupport.h"

namespace {

constexpr const char* PLAYER = "Prefabs/Player/PlayerStandard";
constexpr const char* ENEMY = "Prefabs/Enemies/EnemyStandard";
constexpr engine::Vec3 PLAYER_AT{-4, -5, 0};
// Far from either arc, on screen so the off-screen rule leaves the enemy standing.
constexpr engine::Vec3 ASIDE{5, 6, 0};

class ScaredLookTest : public playertest::PlayerFixture {
 protected:
  // The component types are registered before the data layer is installed and before a test spawns
  // a prefab that names them.
  ScaredLookTest() {
    auto& registry = engine::ComponentRegistry::Instance();
    RegisterCoreComponents(registry);
    RegisterPropsComponents(registry);
    RegisterEnemiesComponents(registry);
    RegisterSkinsComponents(registry);
    RegisterAchievementTrackersComponents(registry);  // the player's self-shot zone
    engine::InstallDataLayer();
  }

  static engine::Animator& AnimatorOf(engine::GameObject& enemy) {
    engine::Animator* a = enemy.GetComponentInChildren<engine::Animator>();
    EXPECT_NE(a, nullptr);
    return *a;
  }
  static bool Aiming(engine::GameObject& enemy) {
    return AnimatorOf(enemy).GetBool(EnemyAnimation::AIMING_BOOL);
  }
  // A held finger: the aim and the preview follow it for a frame, then the listeners hear the result.
  void HoldAt(engine::Vec2 finger) {
    MoveTo(finger);
    Frames(1);
  }
  static std::vector<engine::Vec3> Dots(engine::GameObject& character) {
    std::vector<engine::Vec3> dots;
    // Empty references and hidden dots are skipped, so what is left is the arc as it is shown at
    // this moment.
    for (const engine::ObjectRef& dot : character.GetComponent<ThrowTrajectory>()->points)
      if (dot && dot->ActiveInHierarchy()) dots.push_back(dot->GetTransform().Position());
    return dots;
  }
  // Stands the enemy so its head is on the dot of the shown arc farthest from the character.
  static void HeadOnArc(engine::GameObject& enemy, engine::GameObject& character) {
    const std::vector<engine::Vec3> dots = Dots(character);
    ASSERT_FALSE(dots.empty());
    engine::Vec3 far = dots.front();
    // Only dots with x within 5 and y within 9 of the centre are taken, so the enemy is not moved
    // out of view.
    for (const engine::Vec3& d : dots)
      if (engine::Distance(d, PLAYER_AT) > engine::Distance(far, PLAYER_AT) && std::abs(d.x) < 5.0f &&
          std::abs(d.y) < 9.0f)
        far = d;
    // A dot closer than this would put the enemy almost on top of the player, where other aims
    // could touch its head too.
    ASSERT_GT(engine::Distance(far, PLAYER_AT), 3.0f);
    // The head is one unit from the enemy's position along its up direction. For an upright enemy,
    // a dot at (1, 2) puts the enemy at (1, 1).
    enemy.GetTransform().SetPosition(far - enemy.GetTransform().Up());
  }
};

}  // namespace

TEST_F(ScaredLookTest, TheEnemyIsScaredOnlyWhileTheArcPassesThroughItsHead) {
  engine::GameObject* player = Spawn(PLAYER, PLAYER_AT);
  engine::GameObject* enemy = Spawn(ENEMY, ASIDE);
  Frames(2);
  ASSERT_FALSE(Aiming(*enemy));

  // The two fingers mirror each other about the player at x = -4: 0.8 to either side and 0.4 above
  // it.
  const engine::Vec2 right{-3.2f, -4.6f}, left{-4.8f, -4.6f};
  Press({-3.9f, -5.0f});
  HoldAt(right);
  EXPECT_FALSE(Aiming(*enemy)) << "the arc is far from the head";
  // The arc must be showing before this call, since the enemy is placed by the visible dots.
  HeadOnArc(*enemy, *player);
  Frames(1);

  struct Case {
    engine::Vec2 finger;
    bool scared;
    const char* what;
  };
  // Each drag returns to the same aim, so the same arc, as it comes back to the same finger.
  const std::vector<Case> cases = {
      {right, true, "the arc through the head"},
      {left, false, "aimed the other way"},
      {right, true, "back through the head"},
      {{-3.9f, -6.5f}, false, "aimed at the ground"},
  };
  for (const Case& c : cases) {
    HoldAt(c.finger);
    EXPECT_EQ(Aiming(*enemy), c.scared) << c.what;
    if (c.scared) {
      const int index = AnimatorOf(*enemy).GetInteger(EnemyAnimation::AIMING_INDEX);
      // Either of the two scared poses is accepted, so the test does not depend on which one was
      // picked.
      EXPECT_TRUE(index == 0 || index == 1) << index;
      EXPECT_TRUE(AnimatorOf(*enemy).IsInState("ScaredArmsUp") ||
                  AnimatorOf(*enemy).IsInState("ScaredLeanBack"))
          << AnimatorOf(*enemy).CurrentStateName();
    } else {
      EXPECT_TRUE(AnimatorOf(*enemy).IsInState("Idle")) << AnimatorOf(*enemy).CurrentStateName();
    }
  }
  HoldAt(right);
  ASSERT_TRUE(Aiming(*enemy));
  // The finger lifts where the arc still runs through the head, so the look can end only because
  // the aim did.
  Release(right);
  EXPECT_FALSE(Aiming(*enemy)) << "the aim ended";
}

// The scared pose moves the arms off their rest, and the idle one puts them back.
TEST_F(ScaredLookTest, TheScaredPoseRaisesTheArmsAndIdleLowersThem) {
  engine::GameObject* enemy = Spawn(ENEMY, ASIDE);
  Frames(2);
  engine::Animator& animator = AnimatorOf(*enemy);
  engine::GameObject* arm = enemy->FindChild("Torso/UpperArmL");
  ASSERT_NE(arm, nullptr);
  const float rest = arm->GetTransform().LocalEulerAngles().z;
  // Both poses are tried on one enemy, so the second round also shows that the first left the arm
  // at rest.
  for (int index : {0, 1}) {
    animator.SetInteger(EnemyAnimation::AIMING_INDEX, index);
    animator.SetBool(EnemyAnimation::AIMING_BOOL, true);
    // The pose gets 20 frames to build up, while the return to idle must be finished after 2.
    Frames(20);
    EXPECT_GT(std::abs(arm->GetTransform().LocalEulerAngles().z - rest), 60.0f) << index;
    animator.SetBool(EnemyAnimation::AIMING_BOOL, false);
    Frames(2);
    EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, rest, 1.0f) << index;
  }
}

TEST_F(ScaredLookTest, WithoutTheCharacterTheEnemyIsNeverScared) {
  engine::GameObject* enemy = Spawn(ENEMY, ASIDE);
  Frames(2);
  auto* look = enemy->GetComponent<EnemyAnimation>();
  ASSERT_NE(look, nullptr);
  EXPECT_FALSE(look->luchador);
  const engine::Vec3 head = enemy->GetTransform().Position() + enemy->GetTransform().Up();
  // The aims are the head itself, the head as seen from the player's usual place, and an arbitrary
  // point. None may scare the enemy while its reference to the player is empty.
  for (engine::Vec3 aim : {head, head - engine::Vec3{PLAYER_AT}, engine::Vec3{1, 1, 0}}) {
    look->OnAimUpdate(aim);
    EXPECT_FALSE(Aiming(*enemy));
  }
  // The same finger movement as in the first test, now with nobody there to aim.
  Press({-3.9f, -5.0f});
  MoveTo({-3.2f, -4.6f});
  Frames(2);
  EXPECT_FALSE(Aiming(*enemy));
}
