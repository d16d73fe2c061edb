/*
 * Runs the achievement trackers in a live test world and watches them from outside. The self-shot
 * tests put a ball into the player's zone and count how often its return is announced. The box
 * tests destroy boxes or raise the box event by hand, then count unlock lines in the log. Time
 * passes only through frames, so each wait is turned into a frame count first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../player/ShotsFixture.h"
#include "core/GameActions.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/achievements/AchievementTrackersRegistration.h"
#include "gameplay/achievements/LevelHard23AchievementController.h"
#include "gameplay/achievements/SelfshotAchievementController.h"
#include "gameplay/enemies/EnemiesRegistration.h"
#include "gameplay/props/DestructibleBox.h"
#include "meta/achievements/AchievementsRegistration.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Adding a half rounds to the nearest frame; without it 0.3 s could come out just under 18 and be
// cut to 17.
int FramesOf(float seconds) {
  return static_cast<int>(seconds / FRAME + 0.5f);
}

// The component types are registered before a test spawns templates that name them. The counter
// goes up with each announced return and is shared by the cases of a test.
class Trackers : public playertest::ShotsFixture {
 public:
  Trackers() {
    auto& registry = engine::ComponentRegistry::Instance();
    RegisterEnemiesComponents(registry);  // the characters' ragdolls
    RegisterAchievementsComponents(registry);
    RegisterAchievementTrackersComponents(registry);
    NoGravity();
    GameActions::OnBallReturnThroughPlayer.Add(
        Observable::Callback<>::Of(this, 1, std::function<void()>([this] { ++returns; })));
  }
  void Wait(float seconds) { Frames(FramesOf(seconds)); }
  // A ball put down in the middle of the player's zone.
  void BallThroughThePlayer(engine::GameObject& player, std::vector<engine::ObjectRef>& made) {
    // The zone must exist, as the lookup is not checked here. The ball joins the caller's list,
    // which is how it gets destroyed with the player.
    const engine::Vec3 zone = player.FindChild("SelfshotZone")->GetTransform().Position();
    made.push_back(Body("Ball", {zone.x, zone.y}, "Bullet"));
    Frames(2);
  }
  int UnlockLines() const { return log.Count("Achievement Unlocked"); }
  int returns = 0;
};

TEST_F(Trackers, AReturningBallIsAnnouncedOnlyOutsideTheBlindMomentAfterEachShot) {
  // The first two cases place the end of the blind moment between 0.3 and 0.5 s after a shot. In
  // the third the ball comes only 0.2 s after the second shot and still counts, so a shot within
  // the blind moment does not start it over. Without a shot nothing is announced.
  const struct {
    const char* label;
    std::vector<float> shotsAt;  // seconds after the level starts
    float ballAt;
    int announced;
  } cases[] = {
      {"0.3 s after the shot", {0.0f}, 0.3f, 0},
      {"0.5 s after the shot", {0.0f}, 0.5f, 1},
      {"0.2 s after a second shot, 0.5 s after the first", {0.0f, 0.3f}, 0.5f, 1},
      {"before any shot", {}, 1.0f, 0},
  };
  for (const auto& c : cases) {
    returns = 0;
    std::vector<engine::ObjectRef> made;
    made.push_back(Spawn("Prefabs/Player/PlayerStandard", {0.0f, 0.0f, 0.0f}));
    ASSERT_NE(made.front()->FindChild("SelfshotZone"), nullptr);
    Frames(1);
    float now = 0.0f;
    for (float shot : c.shotsAt) {
      // Table times count from the start, so only the difference is waited: the third case waits
      // 0, 18 and then 12 frames.
      Wait(shot - now);
      now = shot;
      GameActions::OnPlayerShoot.Rise(*made.front());
    }
    Wait(c.ballAt - now);
    BallThroughThePlayer(*made.front(), made);
    EXPECT_EQ(returns, c.announced) << c.label;
    // A reference may have gone empty during the case, so only objects still there are destroyed.
    // The frames after it let them leave before the next player spawns.
    for (auto& o : made)
      if (o) world.scene.Destroy(o.Get());
    Frames(2);
  }
}

// The grenade thrower has none: a grenade is no bullet, so its zone could never tell anything.
TEST_F(Trackers, TheBulletShootingPlayerTemplatesCarryTheSelfShotZone) {
  for (const char* path : {"Prefabs/Player/PlayerStandard", "Prefabs/Player/PlayerGun"}) {
    engine::GameObject* player = Spawn(path, {0.0f, 0.0f, 0.0f});
    engine::GameObject* zone = player->FindChild("SelfshotZone");
    // Stops the test here, because the zone is dereferenced next.
    ASSERT_NE(zone, nullptr) << path;
    EXPECT_NE(zone->GetComponent<SelfshotAchievementController>(), nullptr) << path;
    ASSERT_NE(zone->GetComponent<engine::Collider2D>(), nullptr) << path;
    EXPECT_TRUE(zone->GetComponent<engine::Collider2D>()->IsTrigger()) << path;
    world.scene.Destroy(player);
    Frames(1);
  }
}

TEST_F(Trackers, TheLastBoxOfTheLevelUnlocksOnceAFifthOfASecondLaterAndTheTrackerGoes) {
  engine::GameObject* level = world.scene.CreateObject("Level");
  level->AddComponent<LevelHard23AchievementController>();
  std::vector<DestructibleBox*> boxes;
  for (int i = 0; i < 3; ++i)
    boxes.push_back(engine::Instantiate("Prefabs/Props/DestructibleBox", level, {{i * 2.0f, 3.0f}, 0.0f})
                        ->GetComponent<DestructibleBox>());
  Frames(1);
  for (int i = 0; i < 2; ++i) {
    boxes[i]->DestroyBox();
    // Longer than the unlock takes after the last box, so a premature unlock would show by now.
    Wait(0.3f);
    EXPECT_EQ(UnlockLines(), 0) << "boxes are left after box " << i;
  }
  boxes[2]->DestroyBox();
  // Three frames are too early and nine in total are enough, so the unlock falls between them.
  Wait(0.05f);
  EXPECT_EQ(UnlockLines(), 0) << "the box has not left yet";
  Wait(0.1f);
  EXPECT_EQ(UnlockLines(), 1);
  EXPECT_EQ(level->GetComponent<LevelHard23AchievementController>(), nullptr);
  // With the tracker gone from the level, a further box event must not unlock again.
  GameActions::OnBoxDestroyed.Invoke();
  Wait(0.3f);
  EXPECT_EQ(UnlockLines(), 1);
}

TEST_F(Trackers, ALevelWithoutBoxesWaitsForABoxEvent) {
  engine::GameObject* level = world.scene.CreateObject("Level");
  level->AddComponent<LevelHard23AchievementController>();
  // Having no boxes does not count as having destroyed them all; the check waits for an event.
  Wait(1.0f);
  EXPECT_EQ(UnlockLines(), 0);
  // Both events arrive before the delayed unlock, so the second must not queue another.
  GameActions::OnBoxDestroyed.Invoke();
  GameActions::OnBoxDestroyed.Invoke();
  Wait(0.2f);
  EXPECT_EQ(UnlockLines(), 1) << "two events in a row unlock once";
}

}  // namespace
